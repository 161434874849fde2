/*
 * Checks how scene loads are queued and carried out: a request waits for the start of the next
 * frame, then the old scene is torn down, the new one is built and woken, and the frame goes on
 * with Start and Update. Probes and event handlers append to one shared journal, whose order shows
 * the sequence. Two registered scenes are loaded in turn, and the menu's loader survives loads,
 * which also exposes duplicates. FixedUpdate entries are filtered out where the full order is
 * compared.
 */
#include "Probe.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/Headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using EngineTest::Probe;
using testing::ElementsAre;

namespace {

// Two scenes: "menu" holds a loader that survives scene loads (and that a later menu load must
// not duplicate) and a plain object; "main" holds one object.
struct SceneLoads : testing::Test {
    // Declared before runtime and so destroyed after it, which keeps it valid for probes that
    // append while the runtime is torn down.
    std::vector<std::string> journal;
    Engine::Headless runtime;
    Engine::Scene& scene = runtime.GetScene();
    int loadersMade = 0;
    // Static, so it outlives a single test and SetUp has to clear it; otherwise a loader from an
    // earlier test could be taken for the living one.
    inline static Engine::Ref<Engine::SceneObject> liveLoader;

    void SetUp() override {
        liveLoader = nullptr;
        runtime.RegisterScene("menu", [this](Engine::Scene& s) {
            auto& loader = s.CreateObject("loader");
            ++loadersMade;
            Probe& p = loader.AddComponent<Probe>(journal, "loader");
            // Setting the hook after AddComponent works because objects built during a load are
            // woken once the build function is done.
            p.onAwake = [](Probe& self) {
                // A loader from an earlier menu load is still there, so this newcomer destroys
                // itself and returns before it can replace the reference to the first one.
                if (liveLoader) {
                    self.Object().GetScene().Destroy(self.Object());
                    return;
                }
                liveLoader = &self.Object();
                self.Object().SurviveSceneLoads();
            };
            // A child of the loader, used to check that a survivor keeps its children.
            s.CreateObject("panel", &loader);
            s.CreateObject("menuThing").AddComponent<Probe>(journal, "menuThing");
        });
        runtime.RegisterScene("main", [this](Engine::Scene& s) {
            s.CreateObject("mainThing").AddComponent<Probe>(journal, "mainThing");
        });
    }

    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (auto* r : scene.Roots()) names.push_back(r->Name());
        return names;
    }
};

// Nothing changes until a frame runs. Objects then get Awake and OnEnable one after the other, and
// both have had them before the first Start; the Updates follow in the same frame.
TEST_F(SceneLoads, LoadTakesEffectAtTheStartOfTheNextFrame) {
    runtime.LoadScene("menu");
    EXPECT_EQ(runtime.ActiveSceneName(), "");
    EXPECT_TRUE(scene.Roots().empty());
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.ActiveSceneName(), "menu");
    EXPECT_THAT(RootNames(), ElementsAre("loader", "menuThing"));
    EXPECT_THAT(EngineTest::Without(journal, "FixedUpdate"),
                ElementsAre("loader.Awake", "loader.OnEnable", "menuThing.Awake", "menuThing.OnEnable",
                            "loader.Start", "menuThing.Start", "loader.Update", "menuThing.Update"));
}

TEST_F(SceneLoads, SurvivorsStayAndTheRestIsDestroyed) {
    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    // The reference turns false when its object is destroyed, which a plain pointer could not
    // show.
    Engine::Ref<Engine::SceneObject> menuThing(scene.Find("menuThing"));
    journal.clear();
    Engine::SceneManager::LoadScene("main");
    runtime.StepFrames(1);
    EXPECT_FALSE(menuThing);
    EXPECT_THAT(RootNames(), ElementsAre("loader", "mainThing"));
    EXPECT_NE(liveLoader->FindChild("panel"), nullptr);
    // The old object is closed down before the new one wakes. The loader appears only with its
    // Update, as surviving a load does not run its Awake or Start again.
    EXPECT_THAT(EngineTest::Without(journal, "FixedUpdate"),
                ElementsAre("menuThing.OnDisable", "menuThing.OnDestroy", "mainThing.Awake",
                            "mainThing.OnEnable", "mainThing.Start", "loader.Update", "mainThing.Update"));
}

TEST_F(SceneLoads, ReloadingTheMenuKeepsExactlyOneLoader) {
    for (const char* name : {"menu", "main", "menu", "main", "menu"}) {
        runtime.LoadScene(name);
        runtime.StepFrames(1);
    }
    // Three of the five loads are menu loads, so three loaders were built. The second and third
    // destroyed themselves in Awake, and the first root is still the original.
    EXPECT_EQ(loadersMade, 3);
    EXPECT_THAT(RootNames(), ElementsAre("loader", "menuThing"));
    EXPECT_EQ(scene.Roots()[0], liveLoader.Get());
}

// The marked child becomes a root when its parent is destroyed and keeps its world position: 5
// from the parent plus 1 of its own gives x = 6.
TEST_F(SceneLoads, AMarkedChildInsideADoomedTreeIsLiftedOutAndKeepsItsPlace) {
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    auto& doomed = scene.CreateObject("doomed");
    doomed.SetLocalPosition({5, 0, 0});
    auto& keeper = scene.CreateObject("keeper", &doomed);
    keeper.SetLocalPosition({1, 0, 0});
    keeper.SurviveSceneLoads();
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    EXPECT_THAT(RootNames(), ElementsAre("keeper", "mainThing"));
    EXPECT_FLOAT_EQ(keeper.Position().x, 6.0f);
}

// The error reaches the caller, but only after the rest of the old scene has gone. No new root
// exists after the failed frame, and the next frame runs without throwing again.
TEST_F(SceneLoads, AnOnDestroyThatThrowsDoesNotKeepTheRestOfTheOldScene) {
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    Probe& thrower = scene.CreateObject("thrower").AddComponent<Probe>(journal, "thrower");
    thrower.onDestroy = [](Probe&) { throw std::runtime_error("OnDestroy failed"); };
    const Engine::Ref<Engine::SceneObject> after(scene.CreateObject("after"));
    runtime.LoadScene("main");
    EXPECT_THROW(runtime.StepFrames(1), std::runtime_error);
    EXPECT_FALSE(after);
    EXPECT_TRUE(scene.Roots().empty());
    runtime.StepFrames(1);
}

TEST_F(SceneLoads, DelayedCallsOfTheOldSceneDoNotFireAfterTheLoad) {
    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    bool fired = false;
    // The call would be due after 0.5 s, well within the 1 s that is advanced, so its absence
    // comes from the destruction of its owner.
    scene.Find("menuThing")->GetComponent<Probe>()->Invoke("Late", 0.5f, [&] { fired = true; });
    runtime.LoadScene("main");
    runtime.Advance(1.0);
    EXPECT_FALSE(fired);
}

TEST_F(SceneLoads, SceneLoadedIsRaisedAfterTheNewSceneIsAwakeAndCanBeUnsubscribed) {
    std::vector<std::string> loaded;
    const auto id = runtime.SceneLoaded().Subscribe([&](const std::string& name) {
        // Looks up an object of the scene just loaded, so "+built" proves that it already exists
        // when the event is raised.
        loaded.push_back(name + (scene.Find(name == "menu" ? "menuThing" : "mainThing") ? "+built" : ""));
        journal.push_back("loaded");
    });
    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    // The third load comes after this, and loaded still holds two entries.
    runtime.SceneLoaded().Unsubscribe(id);
    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    EXPECT_THAT(loaded, ElementsAre("menu+built", "main+built"));
    // Index 4 means that four entries come first: Awake and OnEnable for the loader, then the same
    // pair for menuThing.
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "loaded") - journal.begin(), 4)
        << "after the Awake and OnEnable of both menu objects, before any Start";
}

// The event carries the name of the scene about to be built, and it comes when the old objects
// have had OnDestroy but no new one has had Awake.
TEST_F(SceneLoads, StoreHookComesBetweenTheOldSceneAndTheNewOne) {
    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    journal.clear();
    runtime.SceneChanging().Subscribe(
        [&](const std::string& name) { journal.push_back("changing:" + name); });
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    EXPECT_THAT(EngineTest::Without(journal, "FixedUpdate"),
                ElementsAre("menuThing.OnDisable", "menuThing.OnDestroy", "changing:main", "mainThing.Awake",
                            "mainThing.OnEnable", "mainThing.Start", "loader.Update", "mainThing.Update"));
}

TEST_F(SceneLoads, TheLastRequestOfAFrameWins) {
    runtime.LoadScene("menu");
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.ActiveSceneName(), "main");
    // The replaced request is dropped altogether: the menu's build function never ran.
    EXPECT_EQ(loadersMade, 0);
}

TEST_F(SceneLoads, LoadRequestedDuringAFrameWaitsForTheNext) {
    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    // Requests the load from inside an Update, in the middle of a frame; the menu has to stay
    // active until that frame is over.
    scene.Find("menuThing")->GetComponent<Probe>()->onUpdate = [](Probe&) {
        Engine::SceneManager::LoadScene("main");
    };
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.ActiveSceneName(), "menu");
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.ActiveSceneName(), "main");
}

// The error comes from the LoadScene call itself, and the refused request leaves nothing behind
// for the next frame to carry out.
TEST_F(SceneLoads, UnknownSceneIsRefusedAtOnce) {
    EXPECT_THROW(runtime.LoadScene("nowhere"), std::invalid_argument);
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.ActiveSceneName(), "");
}

TEST_F(SceneLoads, QuittingIsRaisedOnceAndFrameEndedEveryFrame) {
    int quits = 0, frameEnds = 0;
    runtime.Quitting().Subscribe([&] { ++quits; });
    runtime.FrameEnded().Subscribe([&] { ++frameEnds; });
    runtime.StepFrames(3);
    runtime.Shutdown();
    // The second call must not raise Quitting again, nor may either shutdown count as another
    // ended frame.
    runtime.Shutdown();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(frameEnds, 3);
}

} // namespace
