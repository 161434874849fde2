#include "engine/core/Runtime.h"

#include "engine/core/Behaviour.h"
#include "engine/core/FirstError.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {
// Live runtimes, newest last; the newest is the current one, whatever order they go in.
std::vector<Runtime*>& Live() {
    static std::vector<Runtime*> live;
    return live;
}
// Fixed steps are counted on sums of float deltas; the slack keeps 0.02 + 0.02 from reading as
// a hair under 0.04.
constexpr double FixedSlack = 1e-7;
} // namespace

Runtime::Runtime(Vec2i screenSize, std::filesystem::path storeFile)
    : scene(*this), scheduler(clock), screenSize(screenSize), storeFile(std::move(storeFile)) {
    Live().push_back(this);
}

Runtime::~Runtime() {
    try {
        Shutdown();
    } catch (const std::exception& e) {
        Log::Error(std::string("Error while the runtime shut down: ") + e.what());
    } catch (...) {
        Log::Error("Error while the runtime shut down");
    }
    services.clear();
    while (!serviceOrder.empty()) serviceOrder.pop_back();
    // Last: objects and services may still write to it as they go; its destructor saves.
    store.reset();
    std::erase(Live(), this);
}

Runtime& Runtime::Current() {
    if (Live().empty()) throw std::logic_error("no engine runtime is running");
    return *Live().back();
}

Runtime* Runtime::CurrentOrNull() {
    return Live().empty() ? nullptr : Live().back();
}

Store& Runtime::GetStore() {
    if (!store) store = std::make_unique<Store>(storeFile);
    return *store;
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    if (!builder) throw std::invalid_argument("scene \"" + name + "\" needs a builder");
    builders[name] = std::move(builder);
}

bool Runtime::HasScene(const std::string& name) const {
    return builders.count(name) > 0;
}

void Runtime::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("no scene is registered under \"" + name + "\"");
    pendingScene = name;
    loadPending = true;
}

void Runtime::SetTimeScale(float scale) {
    clock.timeScale = scale > 0 ? scale : 0.0f;
}

void Runtime::Step(double realDeltaSeconds) {
    if (shutDown) return;
    if (stepping) throw std::logic_error("Runtime::Step called from inside a frame");
    stepping = true;
    struct Stepping {
        bool& flag;
        ~Stepping() { flag = false; }
    } guard{stepping};
    double dt = std::isfinite(realDeltaSeconds) ? std::max(0.0, realDeltaSeconds) : 0.0;
    dt = std::min(dt, double(clock.maximumDeltaTime));
    ++clock.frameCount;
    clock.unscaledDeltaTime = float(dt);
    clock.deltaTime = float(dt * clock.timeScale);
    clock.now += dt * clock.timeScale;
    clock.unscaledNow += dt;

    // A callback that throws does not cut the frame short: the others still run and the frame
    // still ends (destruction, store), then the first error reaches the caller.
    FirstError errors;
    errors.Run([&] { ApplySceneLoad(); });
    input.BeginFrame();
    errors.Run([&] { inputReady.Raise(); });
    RunStarts(errors);
    RunFixedUpdates(errors);
    RunUpdates(errors);
    errors.Run([&] { scheduler.RunDue(); });

    errors.Run([&] { scene.FlushMarked(); });
    std::erase_if(behaviours, [](Behaviour* b) { return b->Object().destroying; });
    scene.FreeDestroyed();
    if (store) store->Tick(clock.unscaledNow);
    errors.Run([&] { frameEnded.Raise(); });
    nextFrameWanted = frameRequested;
    frameRequested = false;
    RecordShown();
    errors.Rethrow();
}

void Runtime::RecordShown() {
    shownBefore.Swap(shown);
    shown.Clear();
    shown.Add(screenSize);
    // Every active object, not only those that draw: a parent's move moves what its children draw.
    TreeWalk{}.Visit(scene.Roots(), [this](const SceneObject& o) {
        shown.Add(&o);
        shown.Add(o.localPosition);
        shown.Add(o.localRotation);
        shown.Add(o.localScale);
        shown.Add(o.layer);
        for (const auto& c : o.components) c->RecordShown(shown);
    });
    shownChanged = shown != shownBefore;
}

double Runtime::SecondsUntilNextFrame() const {
    if (shownChanged || nextFrameWanted || frameRequested || loadPending) return 0;
    double wait = std::numeric_limits<double>::infinity();
    const double due = scheduler.NextDue();
    if (due <= clock.now) return 0;
    // Scaled time stands still at a scale of 0: only a frame wait can fall due then.
    if (std::isfinite(due) && clock.timeScale > 0) wait = (due - clock.now) / clock.timeScale;
    if (store) wait = std::min(wait, store->SecondsUntilTick(clock.unscaledNow));
    return std::max(0.0, wait);
}

void Runtime::ApplySceneLoad() {
    if (!loadPending) return;
    loadPending = false;
    const std::string name = pendingScene;
    const SceneBuilder build = builders.at(name);
    scene.DestroyAllExceptSurvivors();
    if (store) store->Save();
    sceneChanging.Raise(name);
    scene.name = name;
    scene.BeginConstruction();
    try {
        build(scene);
    } catch (...) {
        scene.EndConstruction();
        throw;
    }
    scene.EndConstruction();
    sceneLoaded.Raise(name);
}

bool Runtime::Callable(const Behaviour& b) const {
    return b.enableCalled && !b.awaitingConstruction && !b.Object().IsDestroyed();
}

void Runtime::Snapshot(std::vector<Behaviour*>& out) const {
    out.clear();
    for (Behaviour* b : behaviours)
        if (!b->Object().destroying) out.push_back(b);
}

// Each pass walks a copy taken when it begins: what a callback creates waits for the next
// frame, what it destroys is skipped by the checks made at each call (its memory lasts until the
// end of the frame). Passes never nest, so one reused copy serves them all.
void Runtime::RunStarts(FirstError& errors) {
    Snapshot(scratch);
    for (Behaviour* b : scratch)
        if (!b->started && Callable(*b)) {
            b->started = true;
            errors.Run([b] { b->Start(); });
        }
}

void Runtime::RunFixedUpdates(FirstError& errors) {
    const double step = clock.fixedDeltaTime;
    fixedAccumulator += double(clock.deltaTime);
    while (fixedAccumulator + FixedSlack >= step) {
        fixedAccumulator -= step;
        Snapshot(scratch);
        clock.inFixedStep = true;
        for (Behaviour* b : scratch)
            if (b->started && Callable(*b)) errors.Run([b] { b->FixedUpdate(); });
        clock.inFixedStep = false;
    }
}

void Runtime::RunUpdates(FirstError& errors) {
    Snapshot(scratch);
    for (Behaviour* b : scratch)
        if (b->started && Callable(*b)) errors.Run([b] { b->Update(); });
}

void Runtime::Refresh(Behaviour& b) {
    if (b.awaitingConstruction) return;
    SceneObject& object = b.Object();
    if (!b.awoken && object.IsActiveInHierarchy() && !object.IsDestroyed()) {
        b.awoken = true;
        b.Awake();
    }
    // Awake (or a callback below) may have changed anything, so every decision reads the state anew.
    const bool want = b.awoken && b.enabled && object.IsActiveInHierarchy() && !object.IsDestroyed();
    if (want && !b.enableCalled) {
        b.enableCalled = true;
        b.OnEnable();
    } else if (!want && b.enableCalled) {
        b.enableCalled = false;
        b.OnDisable();
    }
    const bool live = object.IsActiveInHierarchy() && !object.destroying;
    if (!live && !b.paused) {
        b.paused = true;
        b.pausedSince = clock.now;
        scheduler.StopAll(b);
    } else if (live && b.paused) {
        b.paused = false;
        scheduler.Resume(b, b.pausedSince);
    }
}

void Runtime::RefreshTree(SceneObject& root) {
    std::vector<Behaviour*> affected;
    TreeWalk::Everything().CollectComponents(root, affected);
    FirstError errors;
    for (Behaviour* b : affected)
        if (!b->Object().destroying || b->enableCalled) errors.Run([&] { Refresh(*b); });
    errors.Rethrow();
}

void Runtime::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    FirstError errors;
    errors.Run([&] { quitting.Raise(); });
    errors.Run([&] { scene.DestroyEverything(); });
    behaviours.clear();
    scene.FreeDestroyed();
    // Last, so that what OnDestroy wrote is committed too.
    if (store) store->Save();
    errors.Rethrow();
}

} // namespace Engine
