// Destroying objects one at a time: the cost per object must not grow with how many there are,
// so the time for N objects should grow about fourfold from one size to the next.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/Headless.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

enum class Where { Roots, UnderOneParent };
enum class How { Now, AtFrameEnd };

void DestroyOneByOne(benchmark::State& state, Where where, How how) {
    const int count = int(state.range(0));
    Engine::Headless runtime;
    Engine::Scene& scene = runtime.GetScene();
    std::vector<Engine::SceneObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::SceneObject* parent = where == Where::UnderOneParent ? &scene.CreateObject("List") : nullptr;
        objects.clear();
        for (int i = 0; i < count; ++i) objects.push_back(&scene.CreateObject("Item", parent));
        state.ResumeTiming();
        // In creation order, as a list is cleared from the top.
        for (Engine::SceneObject* o : objects) {
            if (how == How::Now)
                scene.DestroyNow(*o);
            else
                scene.Destroy(*o);
        }
        if (how == How::AtFrameEnd) runtime.StepFrames(1);
        state.PauseTiming();
        if (parent) scene.DestroyNow(*parent);
        runtime.StepFrames(1);
        state.ResumeTiming();
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {1600, 6400, 25600}) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DestroyOneByOne, RootsNow, Where::Roots, How::Now)->Apply(Sizes);
BENCHMARK_CAPTURE(DestroyOneByOne, RootsAtFrameEnd, Where::Roots, How::AtFrameEnd)->Apply(Sizes);
BENCHMARK_CAPTURE(DestroyOneByOne, ChildrenNow, Where::UnderOneParent, How::Now)->Apply(Sizes);
BENCHMARK_CAPTURE(DestroyOneByOne, ChildrenAtFrameEnd, Where::UnderOneParent, How::AtFrameEnd)->Apply(Sizes);

} // namespace
