/*
 * Pins down when the scene calls a behaviour's callbacks, and in what order, as objects are
 * created, activated, moved, disabled and destroyed. Probes write their name and the callback to
 * one shared journal, which the tests compare with the expected sequence, and their hooks let a
 * test act from inside a callback. Awake and OnEnable come at once when an object becomes active,
 * Start waits for the next frame, and an ordinary Destroy takes effect at the end of the frame.
 * Much of the file covers changes made in the middle of a callback.
 */
#include "Probe.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using EngineTest::Probe;
using EngineTest::Without;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Lifecycle : testing::Test {
    std::vector<std::string> journal; // outlives the runtime, whose shutdown still writes to it
    // The scene reference below is taken from this member, so it has to be declared first.
    Engine::Headless runtime;
    Engine::Scene& scene = runtime.GetScene();

    // The probe keeps writing to the fixture's journal, with entries such as "a.Awake" for the
    // name "a".
    Probe& Add(Engine::SceneObject& object, const std::string& name) {
        return object.AddComponent<Probe>(journal, name);
    }
};

TEST_F(Lifecycle, AwakeAndOnEnableAtCreationStartOnceBeforeTheFirstUpdate) {
    Add(scene.CreateObject("a"), "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    runtime.StepFrames(3);
    // Fixed steps are left out of the comparison because they do not line up with frames: at 60
    // frames a second there are 50 of them.
    EXPECT_THAT(Without(journal, "FixedUpdate"),
                ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.Update"));
}

TEST_F(Lifecycle, TemplateFieldsAreWiredBeforeAwake) {
    Engine::SceneObject* seenInAwake = nullptr;
    Engine::SceneObject* wired = nullptr;
    const Engine::Template build = [&](Engine::Scene& s) -> Engine::SceneObject& {
        auto& root = s.CreateObject("root");
        auto& probe = Add(root, "root");
        // The hook reads wired when Awake runs, not when it is set. If the root woke as soon as
        // its probe was added, the child would not exist yet and seenInAwake would stay null.
        probe.onAwake = [&](Probe&) { seenInAwake = wired; };
        wired = &s.CreateObject("child", &root);
        Add(*wired, "child");
        EXPECT_THAT(journal, IsEmpty()) << "nothing wakes while the template is being built";
        return root;
    };
    scene.Instantiate(build);
    EXPECT_EQ(seenInAwake, wired);
    EXPECT_THAT(journal, ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
}

TEST_F(Lifecycle, ActivatingAParentLeavesItsInactiveChildAlone) {
    // The child named off has its own inactive flag, which the parent's flag hides but does not
    // change.
    auto& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    Add(scene.CreateObject("on", &parent), "on");
    auto& offObject = scene.CreateObject("off", &parent);
    offObject.SetActive(false);
    Add(offObject, "off");
    EXPECT_THAT(journal, IsEmpty()) << "no Awake before the object is first active";

    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("on.Awake", "on.OnEnable"));
    EXPECT_FALSE(offObject.IsActiveInHierarchy());

    journal.clear();
    parent.SetActive(false);
    // The child named off is missing here because it was never enabled, so there is nothing to
    // disable.
    EXPECT_THAT(journal, ElementsAre("on.OnDisable"));

    journal.clear();
    offObject.SetActive(true); // still under an inactive parent
    EXPECT_THAT(journal, IsEmpty());
    parent.SetActive(true);
    // One step gives two results: the first child has been awake before and is only enabled, while
    // the second wakes for the first time.
    EXPECT_THAT(journal, ElementsAre("on.OnEnable", "off.Awake", "off.OnEnable"));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    auto& inactive = scene.CreateObject("inactive");
    inactive.SetActive(false);
    auto& moving = scene.CreateObject("moving");
    Add(moving, "m");
    // Moving under an inactive parent has the same effect as deactivating, and moving back to the
    // root enables again without a second Awake.
    moving.SetParent(&inactive);
    moving.SetParent(nullptr);
    EXPECT_THAT(journal, ElementsAre("m.Awake", "m.OnEnable", "m.OnDisable", "m.OnEnable"));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButNeitherEnablesNorStartsUntilEnabled) {
    Probe* probe = nullptr;
    // The template delays waking, so the probe can be disabled in time. Added to a live object, it
    // would have had its OnEnable before SetEnabled was reached.
    scene.Instantiate([&](Engine::Scene& s) -> Engine::SceneObject& {
        auto& o = s.CreateObject("o");
        probe = &Add(o, "p");
        probe->SetEnabled(false);
        return o;
    });
    runtime.StepFrames(2);
    // Compared without a filter, so this also shows that a disabled behaviour gets no FixedUpdate.
    EXPECT_THAT(journal, ElementsAre("p.Awake"));
    probe->SetEnabled(true);
    runtime.StepFrames(1);
    EXPECT_THAT(Without(journal, "FixedUpdate"), ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.Update"));
    journal.clear();
    probe->SetEnabled(false);
    runtime.StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("p.OnDisable"));
}

TEST_F(Lifecycle, EnableAndDisableStayPairedWhenOnEnableDeactivatesItsObject) {
    auto& o = scene.CreateObject("o");
    // Starting inactive leaves room to set the hook before OnEnable runs. Other tests in this file
    // do the same.
    o.SetActive(false);
    Add(o, "p").onEnable = [](Probe& p) { p.Object().SetActive(false); };
    o.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable"));
    EXPECT_FALSE(o.IsActiveSelf());
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateFirstUpdatesInTheNextFrame) {
    Add(scene.CreateObject("maker"), "maker").onUpdate = [&](Probe& p) {
        // The frame check keeps the maker from adding another object on each update.
        if (runtime.GetClock().frameCount == 1) Add(p.Object().GetScene().CreateObject("made"), "made");
    };
    runtime.StepFrames(1);
    EXPECT_THAT(Without(journal, "FixedUpdate"), ElementsAre("maker.Awake", "maker.OnEnable", "maker.Start",
                                                             "maker.Update", "made.Awake", "made.OnEnable"));
    journal.clear();
    runtime.StepFrames(1);
    // Start of the new object comes before the updates of the whole frame, so even the older maker
    // updates after it.
    EXPECT_THAT(Without(journal, "FixedUpdate"), ElementsAre("made.Start", "maker.Update", "made.Update"));
}

TEST_F(Lifecycle, DestroyDuringUpdateSkipsTheRestOfTheFrameAndRemovesAtItsEnd) {
    auto& victim = scene.CreateObject("victim");
    // The killer's probe is added before the victim's although the victim object is older. The
    // killer therefore updates first, and the missing victim.Update shows that a marked object is
    // passed over.
    Add(scene.CreateObject("killer"), "killer").onUpdate = [&](Probe&) {
        if (runtime.GetClock().frameCount == 2) scene.Destroy(victim);
    };
    Add(victim, "victim");
    // Gets Start and the first update out of the way, so that the journal holds only the frame of
    // the destruction.
    runtime.StepFrames(1);
    journal.clear();
    const Engine::Ref<Engine::SceneObject> ref(victim);
    runtime.StepFrames(1);
    EXPECT_THAT(Without(journal, "FixedUpdate"),
                ElementsAre("killer.Update", "victim.OnDisable", "victim.OnDestroy"));
    // The reference notices that its object is gone and reads as empty instead of dangling.
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Roots().size(), 1u);
}

TEST_F(Lifecycle, DestroyingAParentDestroysTheSubtreeOnceAndNeverAwokenBehavioursGetNoOnDestroy) {
    auto& parent = scene.CreateObject("parent");
    Add(parent, "parent");
    auto& sleeping = scene.CreateObject("sleeping", &parent);
    sleeping.SetActive(false);
    Add(sleeping, "sleeping");
    Add(scene.CreateObject("child", &parent), "child");
    journal.clear();
    scene.Destroy(sleeping); // marked, then its parent goes first
    scene.Destroy(parent);
    runtime.StepFrames(1);
    // The whole tree is disabled first and only then destroyed, parent before child in both
    // passes. The sleeping object never woke and so has no entry at all.
    EXPECT_THAT(Without(Without(journal, "Start"), "Update"),
                ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"));
    EXPECT_TRUE(scene.Roots().empty());
}

// A child's OnDestroy that destroys its parent: the child is already going and must not be ended
// a second time as part of the parent's tree.
class DestroyParentFromOnDestroy : public Lifecycle, public testing::WithParamInterface<bool> {};

TEST_P(DestroyParentFromOnDestroy, EndsEachBehaviourOnce) {
    const bool now = GetParam();
    auto& parent = scene.CreateObject("parent");
    Add(parent, "parent");
    auto& child = scene.CreateObject("child", &parent);
    // Runs while the child is being destroyed. The parent's tree still has to be ended from here,
    // without going through the child again.
    Add(child, "child").onDestroy = [&](Probe&) {
        if (now)
            scene.DestroyNow(parent);
        else
            scene.Destroy(parent);
    };
    // Gives the parent another child, so its tree is not empty when it is destroyed from inside
    // the callback. It has no probe and leaves the journal alone.
    scene.CreateObject("sibling", &parent);
    journal.clear();
    if (now)
        scene.DestroyNow(child);
    else
        scene.Destroy(child);
    runtime.StepFrames(1);
    // The child is finished completely before the parent begins, and it appears once for each
    // callback.
    EXPECT_THAT(Without(Without(journal, "Start"), "Update"),
                ElementsAre("child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"));
    EXPECT_TRUE(scene.Roots().empty());
}

INSTANTIATE_TEST_SUITE_P(NowOrAtFrameEnd, DestroyParentFromOnDestroy, testing::Bool(),
                         [](const auto& info) { return info.param ? "Now" : "AtFrameEnd"; });

// A behaviour destroying its own object from inside each of its callbacks must be safe (the
// sanitizer build checks for use after free) and must end it exactly once.
struct SelfDestroyCase {
    // Names the hook that destroys the object. Invoke and Routine stand for a delayed call and a
    // coroutine, both started from Start.
    const char* callback;
    bool now;
};

class SelfDestroy : public Lifecycle, public testing::WithParamInterface<SelfDestroyCase> {};

TEST_P(SelfDestroy, EndsTheObjectOnce) {
    const SelfDestroyCase c = GetParam();
    auto destroySelf = [&](Probe& p) {
        if (c.now)
            scene.DestroyNow(p.Object());
        else
            scene.Destroy(p.Object());
    };
    auto& o = scene.CreateObject("o");
    // Inactive at first, so that even the Awake and OnEnable hooks are in place before those
    // callbacks run.
    o.SetActive(false);
    Probe& p = Add(o, "p");
    const std::string which = c.callback;
    if (which == "Awake") p.onAwake = destroySelf;
    if (which == "OnEnable") p.onEnable = destroySelf;
    if (which == "Start") p.onStart = destroySelf;
    if (which == "Update") p.onUpdate = destroySelf;
    if (which == "OnDisable") p.onDisable = destroySelf;
    if (which == "Invoke")
        p.onStart = [&](Probe& self) { self.Invoke("End", 0.1f, [&] { destroySelf(self); }); };
    if (which == "Routine")
        p.onStart = [&](Probe& self) {
            // The probe and the function are passed as parameters because a coroutine copies its
            // parameters into its own frame. Captures would belong to the temporary lambda, which
            // is gone by the time the routine resumes.
            self.StartRoutine([](Probe& self, std::function<void(Probe&)> end) -> Engine::Routine {
                co_await Engine::NextFrame{};
                // The object may be destroyed while the routine itself is running. It may run on
                // to its next wait, but must not be resumed after that.
                end(self);
                co_await Engine::NextFrame{};
                ADD_FAILURE() << "the routine went on after its object was destroyed";
            }(self, destroySelf));
        };
    o.SetActive(true);
    runtime.StepFrames(3);
    // The object may be touched here only in this case. In others, such as Update, it has already
    // been destroyed and o no longer refers to anything.
    if (which == "OnDisable") o.SetActive(false);
    // Gives the delayed call time to fire: 0.1 s is about 6 frames, more than the 3 stepped so
    // far.
    runtime.StepFrames(10);
    EXPECT_TRUE(scene.Roots().empty());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.OnDestroy"), 1);
    // The counts are compared with each other and not with 1, since an object destroyed in Awake
    // may never be enabled.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.OnEnable"),
              std::count(journal.begin(), journal.end(), "p.OnDisable"));
}

INSTANTIATE_TEST_SUITE_P(Callbacks, SelfDestroy,
                         testing::Values(SelfDestroyCase{"Awake", true}, SelfDestroyCase{"Awake", false},
                                         SelfDestroyCase{"OnEnable", true}, SelfDestroyCase{"Start", true},
                                         SelfDestroyCase{"Update", true}, SelfDestroyCase{"Update", false},
                                         SelfDestroyCase{"OnDisable", true}, SelfDestroyCase{"Invoke", true},
                                         SelfDestroyCase{"Routine", true}, SelfDestroyCase{"Routine", false}),
                         [](const auto& info) {
                             return std::string(info.param.callback) +
                                    (info.param.now ? "Now" : "AtFrameEnd");
                         });

TEST_F(Lifecycle, DestroyingALaterBehaviourFromUpdateDoesNotCallIt) {
    auto& first = scene.CreateObject("first");
    auto& second = scene.CreateObject("second");
    // Both have been started by then, as the starts come before the updates. The second is
    // destroyed while the frame still has its update ahead and must be dropped from that pass.
    Add(first, "first").onUpdate = [&](Probe&) { scene.DestroyNow(second); };
    Add(second, "second");
    runtime.StepFrames(1);
    EXPECT_THAT(Without(journal, "FixedUpdate"),
                ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable", "first.Start",
                            "second.Start", "first.Update", "second.OnDisable", "second.OnDestroy"));
}

TEST_F(Lifecycle, FixedUpdateRunsOncePerFixedStepOfScaledTime) {
    int fixed = 0;
    float deltaInFixed = 0;
    Add(scene.CreateObject("o"), "p").onFixedUpdate = [&](Probe&) {
        ++fixed;
        // Inside FixedUpdate the delta is the length of a fixed step, not that of the frame.
        deltaInFixed = Engine::Time::DeltaTime();
    };
    runtime.Advance(1.0);
    EXPECT_EQ(fixed, 50);
    EXPECT_FLOAT_EQ(deltaInFixed, 0.02f);
    runtime.SetTimeScale(0.5f);
    runtime.Advance(1.0);
    // At half speed a real second holds 0.5 s of game time, which is 25 steps on top of the first
    // 50. At scale 0 none are added.
    EXPECT_EQ(fixed, 75);
    runtime.SetTimeScale(0);
    runtime.Advance(1.0);
    EXPECT_EQ(fixed, 75);
}

TEST_F(Lifecycle, ACallbackThatThrowsDoesNotCutTheFrameShort) {
    auto& doomed = scene.CreateObject("doomed");
    // This second error is raised at the end of the frame, after the one from Update. Only the
    // first reaches the caller, but both callbacks must leave the rest of the frame intact.
    Add(doomed, "doomed").onDestroy = [](Probe&) { throw std::runtime_error("OnDestroy failed"); };
    Add(scene.CreateObject("thrower"), "thrower").onUpdate = [&](Probe&) {
        // Marked before the throw, so the destruction must still be carried out although the
        // callback that asked for it failed.
        scene.Destroy(doomed);
        throw std::runtime_error("Update failed");
    };
    Add(scene.CreateObject("after"), "after");
    journal.clear();
    try {
        runtime.StepFrames(1);
        ADD_FAILURE() << "the first error should reach the caller";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Update failed");
    }
    EXPECT_THAT(Without(journal, "FixedUpdate"),
                ElementsAre("doomed.Start", "thrower.Start", "after.Start", "doomed.Update", "thrower.Update",
                            "after.Update", "doomed.OnDisable", "doomed.OnDestroy"));
    EXPECT_EQ(scene.Roots().size(), 2u) << "the doomed object went despite its OnDestroy throwing";
}

TEST_F(Lifecycle, ShutdownDisablesAndDestroysEverything) {
    Add(scene.CreateObject("o"), "p");
    journal.clear();
    runtime.Shutdown();
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "p.OnDestroy"));
    // A second shutdown and a later frame step are both harmless: the journal keeps its two
    // entries. This matters because the fixture's runtime is destroyed after an explicit Shutdown.
    runtime.Shutdown();
    runtime.StepFrames(1);
    EXPECT_EQ(journal.size(), 2u);
}

} // namespace
