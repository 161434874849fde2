/*
 * Exercises state changes, timed events, triggers and the sample hook of an Animator. Some tests
 * disable the component and call Advance by hand, which gives exact step sizes; others let the
 * headless runtime's frames drive it. Events from the fixture's states append labels such as
 * "Unlock@25" to one shared list, so the tests read both what fired and in which order. They clear
 * that list between steps when only the newest events matter.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Idle loops; "unlock" plays Unlock (0.5 s), which leads on to Open, which holds at its end.
struct Animators : testing::Test {
    // Members are built in this order: scene and anim are references into runtime, so it has to
    // come first.
    Headless runtime;
    Scene& scene = runtime.GetScene();
    Animator& anim = scene.CreateObject("option").AddComponent<Animator>();
    std::vector<std::string> fired;

    void SetUp() override {
        anim.AddState("Idle", 1.0f, true);
        anim.AddState("Unlock", 0.5f, false, "Open");
        anim.AddState("Open", 0.25f);
        anim.BindTrigger("unlock", "Unlock");
        // The names are string literals, so the pointers captured by the callbacks stay valid
        // after the loop. Unlock and Open get events at or past their ends on purpose.
        for (const char* state : {"Idle", "Unlock", "Open"})
            for (float t : {0.0f, 0.25f, 0.5f})
                anim.AddEvent(state, t, [this, state, t] {
                    fired.push_back(std::string(state) + "@" + std::to_string(int(t * 100)));
                });
    }
};

} // namespace

TEST_F(Animators, EventsFireOnceWhenTheStateClockPassesThemAndLeftoverTimeCarriesOn) {
    anim.SetEnabled(false); // drive it by hand, away from the frames
    EXPECT_EQ(anim.CurrentStateName(), "Idle") << "the first state is the default";
    ASSERT_TRUE(anim.Play("Unlock"));
    anim.Advance(0.0f);
    EXPECT_THAT(fired, ElementsAre("Unlock@0")) << "an event at 0 fires on entry";
    anim.Advance(0.24f);
    EXPECT_THAT(fired, ElementsAre("Unlock@0"));
    // The clock lands on 0.25 here, and reaching an event's time is enough to fire it.
    anim.Advance(0.01f);
    EXPECT_THAT(fired, ElementsAre("Unlock@0", "Unlock@25"));
    fired.clear();
    // 0.25 + 0.4: Unlock ends at 0.5 and Open runs the remaining 0.15.
    anim.Advance(0.4f);
    EXPECT_THAT(fired, ElementsAre("Unlock@50", "Open@0"));
    EXPECT_EQ(anim.CurrentStateName(), "Open");
    EXPECT_NEAR(anim.StateTime(), 0.15f, 1e-5f);
    fired.clear();
    // Open stands at 0.15 of 0.25, so this step runs far past the end and the clock is held there.
    anim.Advance(5.0f);
    EXPECT_THAT(fired, ElementsAre("Open@25")) << "Open holds at its end; its 0.5 event lies beyond it";
    EXPECT_TRUE(anim.StateFinished());
    EXPECT_EQ(anim.NormalizedTime(), 1.0f);
    fired.clear();
    anim.Advance(1.0f);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(Animators, ALoopingStateFiresItsEventsEveryLap) {
    anim.SetEnabled(false);
    // 2.3 s is two full laps of three events plus 0.3 s of a third, which adds two more. The state
    // time wraps to 0.3, while the normalized time goes on counting laps.
    anim.Advance(2.3f);
    EXPECT_THAT(fired, ElementsAre("Idle@0", "Idle@25", "Idle@50", "Idle@0", "Idle@25", "Idle@50", "Idle@0",
                                   "Idle@25"));
    EXPECT_NEAR(anim.StateTime(), 0.3f, 1e-4f);
    EXPECT_NEAR(anim.NormalizedTime(), 2.3f, 1e-4f);
    EXPECT_FALSE(anim.StateFinished());
}

TEST_F(Animators, TriggersPlayTheirStateOnTheClock) {
    runtime.StepFrames(1); // Start
    fired.clear();
    anim.SetTrigger("unlock");
    EXPECT_TRUE(anim.IsTriggerSet("unlock"));
    EXPECT_EQ(anim.CurrentStateName(), "Idle") << "consumed at the animator's next step";
    const double set = runtime.VirtualTime();
    runtime.StepFrames(1);
    EXPECT_FALSE(anim.IsTriggerSet("unlock"));
    EXPECT_EQ(anim.CurrentStateName(), "Unlock");
    EXPECT_THAT(fired, ElementsAre("Unlock@0"));

    // Together with the frame stepped above this makes 0.5 s less a microsecond since the trigger
    // was set, so Unlock is still playing; one more frame's length carries it over the end.
    runtime.Advance(0.5 - 1.0 / 60 - 1e-6);
    EXPECT_EQ(anim.CurrentStateName(), "Unlock");
    runtime.Advance(1.0 / 60);
    EXPECT_EQ(anim.CurrentStateName(), "Open") << "half a second after the frame that took the trigger";
    EXPECT_NEAR(runtime.VirtualTime() - set, 0.5, 1.0 / 60 + 1e-6);
    EXPECT_THAT(fired, ElementsAre("Unlock@0", "Unlock@25", "Unlock@50", "Open@0"));

    anim.SetTrigger("no such binding");
    runtime.StepFrames(3);
    EXPECT_TRUE(anim.IsTriggerSet("no such binding")) << "a trigger nothing takes stays set";
    anim.ResetTrigger("no such binding");
    EXPECT_FALSE(anim.IsTriggerSet("no such binding"));
}

TEST_F(Animators, ADisabledAnimatorHoldsStillAndStartsOverWhenEnabledAgain) {
    runtime.StepFrames(1);
    runtime.Advance(0.3);
    EXPECT_GT(anim.StateTime(), 0.25f);
    anim.SetEnabled(false);
    anim.SetTrigger("unlock");
    runtime.Advance(1.0);
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    EXPECT_TRUE(anim.IsTriggerSet("unlock")) << "kept for when it runs again";

    anim.SetEnabled(true);
    // Only the state and its clock start over. The trigger set while disabled survives, as the
    // next frame shows by entering Unlock.
    EXPECT_EQ(anim.StateTime(), 0.0f) << "enabling restarts the default state";
    runtime.StepFrames(1);
    EXPECT_EQ(anim.CurrentStateName(), "Unlock");

    // So does showing its object again.
    anim.Object().SetActive(false);
    anim.Object().SetActive(true);
    // The trigger was used up by the step above, so nothing leads away from Idle again.
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
}

TEST_F(Animators, PlayStartsAKnownStateAtOnceAndRefusesUnknownOnes) {
    anim.SetEnabled(false);
    anim.Advance(0.7f);
    EXPECT_FALSE(anim.Play("Missing"));
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    // A refused Play leaves both the current state and its clock as they were.
    EXPECT_NEAR(anim.StateTime(), 0.7f, 1e-5f);
    EXPECT_TRUE(anim.Play("Idle"));
    EXPECT_EQ(anim.StateTime(), 0.0f) << "playing the current state starts it over";
    EXPECT_TRUE(anim.IsInState("Idle"));
}

TEST_F(Animators, AnEventThatPlaysAnotherStateEndsTheOldStatesStep) {
    anim.SetEnabled(false);
    anim.AddEvent("Unlock", 0.1f, [this] { anim.Play("Open"); });
    anim.Play("Unlock");
    // The step is abandoned at 0.1 and its other 0.35 s are not passed on to Open, unlike when a
    // state runs out and leads on. Open therefore waits at 0, and its event at 0 fires with the
    // next Advance, even one of zero length.
    anim.Advance(0.45f);
    EXPECT_THAT(fired, ElementsAre("Unlock@0")) << "Unlock@25 never comes: the state was left at 0.1";
    EXPECT_EQ(anim.CurrentStateName(), "Open");
    EXPECT_EQ(anim.StateTime(), 0.0f);
    anim.Advance(0.0f);
    EXPECT_THAT(fired, ElementsAre("Unlock@0", "Open@0"));
}

TEST_F(Animators, TheSampleHookSeesTheStateTimeEveryStep) {
    std::vector<float> samples;
    // The hook refers to a local vector, so the animator must not step after this test body ends.
    anim.AddState("Fade", 1.0f).sample = [&](float t) { samples.push_back(t); };
    anim.SetEnabled(false);
    anim.Play("Fade");
    anim.Advance(0.25f);
    // 0.25 + 2.0 overshoots the one-second state, and the hook is given the end time, 1.0, not
    // 2.25.
    anim.Advance(2.0f);
    EXPECT_THAT(samples, ElementsAre(0.25f, 1.0f));
}
