#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/ShownRecord.h"
#include "engine/input/InputState.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "engine/util/Math.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Behaviour;
class FirstError;
class Store;

using SceneBuilder = std::function<void(Scene&)>;

// The engine's main loop. The front end calls Step with the real time of each frame; the headless
// runtime calls it on a virtual clock. One frame:
//   1. a pending scene load: the old scene's objects go (survivors stay), the store commits, the
//      new scene is built and woken, then SceneLoaded is raised;
//   2. this frame's input; InputReady is raised;
//   3. Start for enabled behaviours that have not started;
//   4. FixedUpdate, once per fixed step the scaled time calls for;
//   5. Update;
//   6. due delayed calls and routines, in the order they fell due;
//   7. objects marked for destruction go; the store commits writes that have rested; FrameEnded is
//      raised; what the frame shows is recorded and compared with the frame before.
// What is created during a frame first starts and updates in the next one.
// The newest runtime is the current one, which the static facades (Time, Input, Screen,
// SceneManager, Application, Store::Current) and the free functions of World.h use.
class Runtime {
public:
    // The store lives in `storeFile` (given by the application), or in memory when it is empty.
    explicit Runtime(Vec2i screenSize = {1080, 1920}, std::filesystem::path storeFile = {});
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // std::logic_error when there is none.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // One frame; a real delta above Clock::maximumDeltaTime counts as that much. Not re-entrant.
    // When a callback throws, the rest of the frame still runs and Step then rethrows the first
    // error, so the scene stays consistent for whoever catches it.
    void Step(double realDeltaSeconds);

    Scene& GetScene() { return scene; }
    const Scene& GetScene() const { return scene; }

    // Registering a name again replaces its builder.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Takes effect at the start of the next frame; the last request of a frame wins. Throws
    // std::invalid_argument for an unregistered name.
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return scene.Name(); }
    Event<const std::string&>& SceneLoaded() { return sceneLoaded; }

    Clock& GetClock() { return clock; }
    const Clock& GetClock() const { return clock; }
    // Negative values count as 0.
    void SetTimeScale(float scale);

    InputState& Input() { return input; }
    const InputState& Input() const { return input; }
    Vec2i ScreenSize() const { return screenSize; }
    void SetScreenSize(Vec2i size) { screenSize = size; }

    // Whether the last frame shows anything the frame before did not (the first frame always does):
    // a transform or active flag of an active object, a renderer, camera, canvas or widget field, a
    // scene change, the screen size. When it does not, the front end need not draw it.
    bool ShownChanged() const { return shownChanged; }
    // Real seconds the front end may wait before it steps again without anything falling behind:
    // 0 when the next frame is wanted at once (the last frame showed a change, which is most likely
    // motion that goes on; a routine waits for a frame or a predicate; a scene load is pending;
    // RequestNextFrame was called), else the time until the first delayed call, routine wait or store
    // commit falls due; infinity when nothing is due (input alone can change anything then).
    double SecondsUntilNextFrame() const;
    // For work that needs frames without showing a change in each (a running animation whose
    // events come later): the next frame comes as soon as the front end can make it.
    void RequestNextFrame() { frameRequested = true; }

    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // This runtime's store, opened on first use (a runtime that never uses it leaves no file). The
    // frame loop commits it at a scene change, at the end of a frame once writes have rested, and
    // in Shutdown; it closes when the runtime goes.
    Store& GetStore();

    // Hooks for services that keep state across frames (the store commits at the same points).
    // SceneChanging: during a scene load, after the old scene's objects are gone and before the
    // new one is built. Quitting: once, from Shutdown. FrameEnded: at the end of every frame.
    // InputReady: after this frame's input is set, before Start (the UI hit-tests there).
    Event<const std::string&>& SceneChanging() { return sceneChanging; }
    Event<>& Quitting() { return quitting; }
    Event<>& FrameEnded() { return frameEnded; }
    Event<>& InputReady() { return inputReady; }

    // Raises Quitting, destroys every object (OnDisable, OnDestroy), then commits the store.
    // Idempotent; the destructor calls it.
    void Shutdown();

    // One instance of T per runtime, made on first use as T(Runtime&) and kept until the runtime
    // goes (after its objects).
    template <typename T>
    T& Service() {
        auto found = services.find(std::type_index(typeid(T)));
        if (found != services.end()) return *static_cast<T*>(found->second.get());
        auto made = std::shared_ptr<T>(new T(*this));
        T& ref = *made;
        services.emplace(std::type_index(typeid(T)), made);
        serviceOrder.push_back(made);
        return ref;
    }

    Scheduler& GetScheduler() { return scheduler; }

private:
    friend class Scene;
    friend class Behaviour;
    friend class SceneObject;

    // Brings a behaviour's callbacks in line with its state: Awake when its object is first
    // active, OnEnable/OnDisable when active-and-enabled changes, routines stopped and delayed
    // calls paused while the object is inactive.
    void Refresh(Behaviour& behaviour);
    void RefreshTree(SceneObject& root);
    void ApplySceneLoad();
    void RecordShown();
    void RunStarts(FirstError& errors);
    void RunFixedUpdates(FirstError& errors);
    void RunUpdates(FirstError& errors);
    void Snapshot(std::vector<Behaviour*>& out) const;
    bool Callable(const Behaviour& b) const;

    Clock clock;
    Scene scene;
    Scheduler scheduler;
    InputState input;
    Vec2i screenSize;
    bool quitRequested = false;
    ShownRecord shown, shownBefore;
    bool shownChanged = true;
    bool frameRequested = false;
    bool nextFrameWanted = false;
    bool shutDown = false;
    bool stepping = false;
    std::map<std::string, SceneBuilder> builders;
    std::string pendingScene;
    bool loadPending = false;
    std::vector<Behaviour*> behaviours;
    std::vector<Behaviour*> scratch;
    std::uint64_t nextOrder = 0;
    double fixedAccumulator = 0;
    Event<const std::string&> sceneLoaded;
    Event<const std::string&> sceneChanging;
    Event<> quitting;
    Event<> frameEnded;
    Event<> inputReady;
    std::map<std::type_index, std::shared_ptr<void>> services;
    std::vector<std::shared_ptr<void>> serviceOrder;
    std::filesystem::path storeFile;
    std::unique_ptr<Store> store;
};

} // namespace Engine
