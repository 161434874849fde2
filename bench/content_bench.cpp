// Start-up cost of the generated assets: every board texture, figure mesh, flat figure picture
// and sound clip is built once per run, so each benchmark builds one fresh set.
#include "content/Assets.h"
#include "content/BoardMeshes.h"
#include "content/BoardStyles.h"
#include "content/BoardTextures.h"
#include "content/FigureMeshes.h"
#include "content/FlatFigures.h"
#include "content/HouseAdverts.h"
#include "content/SoundClips.h"

#include <benchmark/benchmark.h>

namespace {

void BoardTexture(benchmark::State& state) {
    auto look = Content::BoardLook(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Content::BuildBoardTexture(look));
}
BENCHMARK(BoardTexture)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BoardMesh(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Content::BuildBoardMesh());
}
BENCHMARK(BoardMesh)->Unit(benchmark::kMillisecond);

void FigureMesh(benchmark::State& state) {
    auto figure = Chess::Figure(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Content::BuildFigureMesh(figure));
}
BENCHMARK(FigureMesh)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void FlatFigureTextures(benchmark::State& state) {
    for (auto _ : state)
        for (int f = 1; f <= 12; ++f)
            benchmark::DoNotOptimize(Content::BuildFlatFigureTexture(Chess::Figure(f)));
}
BENCHMARK(FlatFigureTextures)->Unit(benchmark::kMillisecond);

void Sounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Content::BuildSounds());
}
BENCHMARK(Sounds)->Unit(benchmark::kMillisecond);

// One house advert painted, as a worker thread does for each advert load; the argument picks the tip.
void HouseAdvert(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Content::HouseAdvert({{"chess"}}, std::uint64_t(state.range(0))));
}
BENCHMARK(HouseAdvert)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// What a run pays at start-up: the four styles (textures built in parallel), the six figure meshes,
// the twelve flat pictures and the sounds.
void EverythingOnce(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Content::BuildBoardStyles());
        for (int f = 1; f <= 6; ++f) benchmark::DoNotOptimize(Content::BuildFigureMesh(Chess::Figure(f)));
        for (int f = 1; f <= 12; ++f)
            benchmark::DoNotOptimize(Content::BuildFlatFigureTexture(Chess::Figure(f)));
        benchmark::DoNotOptimize(Content::BuildSounds());
    }
}
BENCHMARK(EverythingOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

// The caches filled once through PrepareAssets, as a front end does at start-up (one iteration: the
// caches stay filled).
void PrepareAssets(benchmark::State& state) {
    for (auto _ : state) Content::PrepareAssets();
}
BENCHMARK(PrepareAssets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
