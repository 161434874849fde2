/*
 * Checks the calls a behaviour schedules by name with Invoke and InvokeRepeating, how they are
 * cancelled, and delayed destruction. The callbacks note their name and frame number in a shared
 * list, and the tests advance the headless runtime and compare those frames. At 60 frames per
 * second a delay of 0.1 s falls due in frame 6. Delays run on scaled time, and they stand still
 * while the owner's object is inactive but not while just the behaviour is disabled.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/util/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Adds nothing to Behaviour, but its class name is looked for in the log messages below.
class Plain : public Engine::Behaviour {};

// Each call records the frame it ran in.
struct DelayedCalls : testing::Test {
    // Declared before runtime so that it is destroyed after it: callbacks held by the runtime
    // refer to this list.
    std::vector<std::pair<std::string, std::uint64_t>> fired;
    Engine::Headless runtime;
    Plain& owner = runtime.GetScene().CreateObject("owner").AddComponent<Plain>();

    std::function<void()> Record(std::string name) {
        // Frames() counts finished frames, so a call made during the first one sees 0 and records
        // 1.
        return [this, name] { fired.emplace_back(name, runtime.Frames() + 1); };
    }
    std::vector<std::uint64_t> FramesOf(const std::string& name) const {
        std::vector<std::uint64_t> frames;
        for (const auto& [n, f] : fired)
            if (n == name) frames.push_back(f);
        return frames;
    }
};

// The expected frame is delay / timeScale * 60: 0.5 s at half speed gives 60, and at double speed
// 15. Zero and negative delays fall due in frame 1.
struct ScaleCase {
    float timeScale;
    float delay;
    std::uint64_t frame; // at 60 frames per second; 0 for never within five seconds
};

class DelayUnderTimeScale : public DelayedCalls, public testing::WithParamInterface<ScaleCase> {};

TEST_P(DelayUnderTimeScale, FiresOnTheFrameWhereTheScaledDelayHasPassed) {
    runtime.SetTimeScale(GetParam().timeScale);
    owner.Invoke("Call", GetParam().delay, Record("Call"));
    // Running well past the expected frame also shows that the call does not come a second time.
    runtime.Advance(5.0);
    if (GetParam().frame == 0)
        EXPECT_THAT(FramesOf("Call"), IsEmpty());
    else
        EXPECT_THAT(FramesOf("Call"), ElementsAre(GetParam().frame));
}

INSTANTIATE_TEST_SUITE_P(Scales, DelayUnderTimeScale,
                         testing::Values(ScaleCase{1.0f, 0.5f, 30}, ScaleCase{1.0f, 0.45f, 27},
                                         ScaleCase{1.0f, 0.4f, 24}, ScaleCase{0.5f, 0.5f, 60},
                                         ScaleCase{2.0f, 0.5f, 15}, ScaleCase{1.0f, 0.0f, 1},
                                         ScaleCase{1.0f, -1.0f, 1}, ScaleCase{0.0f, 0.5f, 0}));

TEST_F(DelayedCalls, CancelByNameLeavesTheOthers) {
    owner.Invoke("A", 0.1f, Record("A"));
    owner.Invoke("B", 0.1f, Record("B"));
    // A second "A" does not replace the first; both are pending until the cancel by name removes
    // them together.
    owner.Invoke("A", 0.2f, Record("A"));
    EXPECT_TRUE(owner.IsInvoking("A"));
    owner.CancelInvoke("A");
    EXPECT_FALSE(owner.IsInvoking("A"));
    EXPECT_TRUE(owner.IsInvoking());
    runtime.Advance(1.0);
    EXPECT_THAT(FramesOf("A"), IsEmpty());
    EXPECT_THAT(FramesOf("B"), ElementsAre(6u));
    EXPECT_FALSE(owner.IsInvoking());
}

TEST_F(DelayedCalls, CancelAllStopsRepeatingCallsToo) {
    owner.InvokeRepeating("Tick", 0.1f, 0.1f, Record("Tick"));
    owner.Invoke("Once", 0.5f, Record("Once"));
    runtime.Advance(0.25);
    owner.CancelInvoke();
    runtime.Advance(1.0);
    // The advance of 0.25 s covered 15 frames, so the tick due in frame 18 was cancelled in time.
    EXPECT_THAT(FramesOf("Tick"), ElementsAre(6u, 12u));
    EXPECT_THAT(FramesOf("Once"), IsEmpty());
}

TEST_F(DelayedCalls, CancellingANameNeverScheduledHereIsLoggedInDebugBuilds) {
    Plain& other = runtime.GetScene().CreateObject("other").AddComponent<Plain>();
    other.Invoke("Theirs", 1.0f, Record("Theirs"));
    owner.InvokeRepeating("Poll", 0.1f, 0.1f, Record("Poll"));
    owner.Invoke("Once", 0.05f, Record("Once"));
    // A call without a function still makes its name known, so cancelling it later is no error.
    owner.Invoke("Empty", 0.1f, nullptr);
    runtime.Advance(0.2);
    // The capture begins once the calls have been scheduled and run, so the log holds just what
    // the cancels report.
    Engine::LogCapture log;
    owner.CancelInvoke("Once"); // already ran
    owner.CancelInvoke("Poll");
    owner.CancelInvoke("Poll"); // already cancelled
    owner.CancelInvoke("Empty");
    owner.CancelInvoke();
    EXPECT_THAT(log.Errors(), IsEmpty());

    // Names must match as a whole: the start of "Poll" does not count as known.
    owner.CancelInvoke("Pol");
    owner.CancelInvoke("Theirs"); // names belong to the behaviour that scheduled them
#ifndef NDEBUG
    EXPECT_THAT(log.Errors(),
                ElementsAre(AllOf(HasSubstr("\"Pol\""), HasSubstr("Plain"), HasSubstr("\"owner\"")),
                            AllOf(HasSubstr("\"Theirs\""), HasSubstr("\"owner\""))));
#else
    EXPECT_THAT(log.Errors(), IsEmpty());
#endif
    EXPECT_TRUE(other.IsInvoking("Theirs"));
}

TEST_F(DelayedCalls, RepeatingCallKeepsItsPeriodWithoutDrift) {
    owner.InvokeRepeating("Tick", 0.5f, 0.25f, Record("Tick"));
    runtime.Advance(1.5);
    // The first call comes after 30 frames and the rest 15 apart. Frame 90 is the last one run, so
    // a period that slipped by even one frame would lose the final entry.
    EXPECT_THAT(FramesOf("Tick"), ElementsAre(30u, 45u, 60u, 75u, 90u));
}

TEST_F(DelayedCalls, RepeatingCallCanCancelItselfFromInside) {
    int calls = 0;
    owner.InvokeRepeating("Tick", 0.0f, 0.1f, [&] {
        // Cancelling from inside the running callback must be allowed, and must stop it from being
        // scheduled again; 2 s would otherwise leave room for many more calls.
        if (++calls == 3) owner.CancelInvoke("Tick");
    });
    runtime.Advance(2.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(DelayedCalls, PeriodShorterThanAFrameFiresOncePerFrame) {
    int calls = 0;
    // A period of 0 must not be caught up within one frame, as that loop would never end.
    owner.InvokeRepeating("Fast", 0.0f, 0.0f, [&] { ++calls; });
    runtime.StepFrames(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(DelayedCalls, CallsDueInOneFrameRunInTheOrderTheyFellDue) {
    // 0.51 s is 30.6 frames and 0.505 s is 30.3, so all of them are due in frame 31. The order
    // follows the due time, not the order of scheduling, which decides only between equal times.
    owner.Invoke("Late", 0.51f, Record("Late"));
    owner.Invoke("Early", 0.505f, Record("Early"));
    owner.Invoke("TieFirst", 0.505f, Record("TieFirst"));
    runtime.Advance(0.52);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].first, "Early");
    EXPECT_EQ(fired[1].first, "TieFirst");
    EXPECT_EQ(fired[2].first, "Late");
    EXPECT_EQ(fired[0].second, fired[2].second) << "all three fall due in frame 31";
}

TEST_F(DelayedCalls, CallScheduledFromACallWaitsForTheNextFrame) {
    owner.Invoke("Outer", 0.1f, [&] {
        fired.emplace_back("Outer", runtime.Frames() + 1);
        // With no delay this is already due, yet it waits a frame; otherwise a call that kept
        // scheduling itself this way would hold the frame for ever.
        owner.Invoke("Inner", 0.0f, Record("Inner"));
    });
    runtime.Advance(0.5);
    EXPECT_THAT(FramesOf("Outer"), ElementsAre(6u));
    EXPECT_THAT(FramesOf("Inner"), ElementsAre(7u));
}

TEST_F(DelayedCalls, CountdownStandsStillWhileTheObjectIsInactive) {
    owner.Invoke("Call", 0.5f, Record("Call"));
    runtime.Advance(0.2);
    owner.Object().SetActive(false);
    runtime.Advance(1.0);
    EXPECT_THAT(fired, IsEmpty());
    owner.Object().SetActive(true);
    // 12 of the 30 frames had passed before the pause, so 18 remain. 0.29 s is 17.4 frames, just
    // too few; the 60 inactive frames count in the frame number but not towards the delay.
    runtime.Advance(0.29);
    EXPECT_THAT(fired, IsEmpty());
    runtime.Advance(0.02);
    EXPECT_THAT(FramesOf("Call"), ElementsAre(12u + 60u + 18u));
}

TEST_F(DelayedCalls, CallOnADisabledBehaviourStillFires) {
    owner.Invoke("Call", 0.1f, Record("Call"));
    owner.SetEnabled(false);
    runtime.Advance(0.2);
    EXPECT_THAT(FramesOf("Call"), ElementsAre(6u));
}

TEST_F(DelayedCalls, CallsEndWithTheirObject) {
    owner.Invoke("Call", 0.1f, Record("Call"));
    owner.InvokeRepeating("Tick", 0.0f, 0.05f, Record("Tick"));
    runtime.GetScene().Destroy(owner.Object());
    runtime.Advance(1.0);
    EXPECT_THAT(fired, IsEmpty()) << "marked at once, so not even this frame's due calls run";
    // The scheduler must also let go of the calls, not merely skip them, or entries of destroyed
    // objects would pile up.
    EXPECT_EQ(runtime.GetScheduler().PendingInvokes(), 0u);
}

TEST_F(DelayedCalls, DestroyAfterADelayWaitsForScaledTime) {
    auto& doomed = runtime.GetScene().CreateObject("doomed");
    // The Ref turns false once the object is gone, so the test can ask without touching the object
    // itself.
    const Engine::Ref<Engine::SceneObject> ref(doomed);
    runtime.SetTimeScale(0.5f);
    runtime.GetScene().Destroy(doomed, 0.5f);
    // At half speed the 0.5 s delay takes 1 s of running time, so 0.99 s falls short and 1.01 s is
    // past it.
    runtime.Advance(0.99);
    EXPECT_TRUE(ref);
    runtime.Advance(0.02);
    EXPECT_FALSE(ref);
}

} // namespace
