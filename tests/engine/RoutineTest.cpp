/*
 * Checks how coroutine routines started on a behaviour begin, wait, resume, nest, stop and fail,
 * inside a headless runtime that the tests step by hand. Steps are recorded as text with a frame
 * number, so a test compares both their order and the frame they ran in. StartRoutine runs the
 * body up to its first unfinished wait; StepFrames and Advance then drive the rest, and the
 * returned handle stops or queries the routine. The expected numbers follow from 60 frames per
 * second: a wait of 0.1 s ends in frame 6 and one of 1 s in frame 60.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/util/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Host : public Engine::Behaviour {
public:
    std::vector<std::string> steps;
    // Must be set before the first Note, which reads the frame counter through it; MakeHost does
    // so right after adding the component.
    Engine::Headless* runtime = nullptr;

    // Frames() counts finished frames, so adding 1 gives the frame in progress, or the next one
    // when called between frames: a step noted before any frame has run is tagged "@1".
    void Note(const std::string& step) {
        steps.push_back(step + "@" + std::to_string(runtime->Frames() + 1));
    }

    // The name is taken by value so that the coroutine frame holds its own copy. A reference to
    // the temporary made from a caller's literal would dangle once the routine is suspended.
    Engine::Routine WaitThenNote(float seconds, std::string name) {
        Note(name + ".start");
        co_await Engine::WaitForSeconds(seconds);
        Note(name + ".end");
    }
    Engine::Routine FrameByFrame() {
        Note("f0");
        co_await Engine::NextFrame{};
        Note("f1");
        co_await Engine::NextFrame{};
        Note("f2");
    }
    Engine::Routine Outer() {
        Note("outer.start");
        co_await WaitThenNote(0.1f, "inner");
        Note("outer.end");
    }
};

// Sets a flag when the routine's frame is destroyed, to prove that stopping frees it.
struct FrameGuard {
    // The guard is a local of the coroutine body, so it exists only once the body has begun; a
    // flag that turns true proves both that the routine ran and that its frame was freed.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

struct Routines : testing::Test {
    Engine::Headless runtime;
    // Declared after runtime because its initialiser creates the object in that runtime's scene,
    // and members are initialised in declaration order.
    Host& host = MakeHost();

    Host& MakeHost() {
        Host& h = runtime.GetScene().CreateObject("host").AddComponent<Host>();
        h.runtime = &runtime;
        return h;
    }
};

// At time scale 0.5 a wait of 0.5 scaled seconds takes 1 real second, so the end falls in frame
// 60. With unscaled time it would be frame 30.
TEST_F(Routines, StartRunsToTheFirstWaitAndTheWaitUsesScaledTime) {
    runtime.SetTimeScale(0.5f);
    const Engine::RoutineHandle handle = host.StartRoutine(host.WaitThenNote(0.5f, "r"));
    EXPECT_THAT(host.steps, ElementsAre("r.start@1"));
    EXPECT_TRUE(host.IsRunning(handle));
    runtime.Advance(2.0);
    EXPECT_THAT(host.steps, ElementsAre("r.start@1", "r.end@60"));
    EXPECT_FALSE(host.IsRunning(handle));
}

// Two frames have finished when the routine starts, so f0 is tagged 3. The first NextFrame ends in
// the next frame to run, also number 3, and the second one in frame 4.
TEST_F(Routines, NextFrameResumesOneFrameLaterEvenWhenStartedMidFrame) {
    runtime.StepFrames(2);
    host.StartRoutine(host.FrameByFrame());
    runtime.StepFrames(3);
    EXPECT_THAT(host.steps, ElementsAre("f0@3", "f1@3", "f2@4"));
}

TEST_F(Routines, StopEndsTheRoutineAndFreesItsFrame) {
    bool destroyed = false;
    bool resumed = false;
    // The pointers are parameters rather than captures: parameters are copied into the coroutine
    // frame, while captures stay in the lambda object and are reachable only as long as that
    // lives.
    auto routine = [](bool* destroyed, bool* resumed) -> Engine::Routine {
        FrameGuard guard{destroyed};
        co_await Engine::WaitForSeconds(0.1f);
        *resumed = true;
    };
    const Engine::RoutineHandle handle = host.StartRoutine(routine(&destroyed, &resumed));
    host.StopRoutine(handle);
    // Checked before any frame runs, so StopRoutine itself has to free the frame, not a later
    // clean-up step.
    EXPECT_TRUE(destroyed);
    runtime.Advance(1.0);
    EXPECT_FALSE(resumed);
}

// Routine "a" ends in frame 6, so after 0.5 s its handle is stale while "b" still waits. Stopping
// the stale handle twice must leave "b" alone, which then ends in frame 60 as planned.
TEST_F(Routines, StoppingEmptyFinishedOrStoppedHandlesDoesNothing) {
    const Engine::RoutineHandle finished = host.StartRoutine(host.WaitThenNote(0.1f, "a"));
    const Engine::RoutineHandle running = host.StartRoutine(host.WaitThenNote(1.0f, "b"));
    runtime.Advance(0.5);
    host.StopRoutine(Engine::RoutineHandle{});
    host.StopRoutine(finished);
    host.StopRoutine(finished);
    EXPECT_TRUE(host.IsRunning(running));
    runtime.Advance(1.0);
    EXPECT_THAT(host.steps, ElementsAre("a.start@1", "b.start@1", "a.end@6", "b.end@60"));
}

TEST_F(Routines, ARoutineMayStopItselfAndAnotherThatIsDueInTheSameFrame) {
    // The handles are filled in only after StartRoutine returns, so the routine gets pointers to
    // them and reads them after its first wait.
    Engine::RoutineHandle self, other;
    auto stopper = [](Host* host, Engine::RoutineHandle* self,
                      Engine::RoutineHandle* other) -> Engine::Routine {
        co_await Engine::WaitForSeconds(0.1f);
        host->StopRoutine(*other);
        host->StopRoutine(*self);
        host->Note("stopper.after-stop"); // the current step still finishes
        co_await Engine::NextFrame{};
        host->Note("stopper.never");
    };
    // The stopper has to be started first. Both waits end in frame 6 and are served in starting
    // order, so the other routine is stopped just before its turn and "other.end" is missing from
    // the steps.
    self = host.StartRoutine(stopper(&host, &self, &other));
    other = host.StartRoutine(host.WaitThenNote(0.1f, "other"));
    runtime.Advance(1.0);
    EXPECT_THAT(host.steps, ElementsAre("other.start@1", "stopper.after-stop@6"));
}

TEST_F(Routines, BotTurnPatternMovesAndStopsItsWatchdog) {
    // A routine that acts after a wait and then stops the watchdog started beside it.
    Engine::RoutineHandle watchdog;
    int moves = 0;
    bool watchdogFired = false;
    auto turn = [](Host* host, int* moves, Engine::RoutineHandle* watchdog) -> Engine::Routine {
        co_await Engine::WaitForSeconds(0.5f);
        ++*moves;
        host->StopRoutine(*watchdog);
        // This second wait keeps the bot's routine alive after its move, so the test can see the
        // watchdog stopped while the bot is still running.
        co_await Engine::WaitForSeconds(0.5f);
    };
    auto dog = [](bool* fired) -> Engine::Routine {
        co_await Engine::WaitForSeconds(6.0f);
        *fired = true;
    };
    const Engine::RoutineHandle bot = host.StartRoutine(turn(&host, &moves, &watchdog));
    watchdog = host.StartRoutine(dog(&watchdogFired));
    // 0.49 s stays just short of the 0.5 s wait and the next 0.02 s crosses it. The later 10 s
    // would be ample for the 6 s watchdog to fire if it had not been stopped.
    runtime.Advance(0.49);
    EXPECT_EQ(moves, 0);
    runtime.Advance(0.02);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(host.IsRunning(watchdog));
    EXPECT_TRUE(host.IsRunning(bot));
    runtime.Advance(10.0);
    EXPECT_FALSE(watchdogFired);
    EXPECT_FALSE(host.IsRunning(bot));
}

// Awaiting a routine starts it in the same frame, and its end resumes the outer one in the same
// frame too: both ends carry frame 6, with no frame lost in between.
TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    host.StartRoutine(host.Outer());
    runtime.Advance(0.5);
    EXPECT_THAT(host.steps, ElementsAre("outer.start@1", "inner.start@1", "inner.end@6", "outer.end@6"));
}

TEST_F(Routines, StoppingTheOuterRoutineFreesTheNestedOne) {
    bool innerDestroyed = false;
    auto inner = [](bool* destroyed) -> Engine::Routine {
        FrameGuard guard{destroyed};
        co_await Engine::WaitForSeconds(1.0f);
    };
    // The nested routine is moved into the outer one, whose frame then owns it, so destroying the
    // outer frame takes the inner one along.
    auto outer = [](Engine::Routine nested) -> Engine::Routine { co_await std::move(nested); };
    const Engine::RoutineHandle handle = host.StartRoutine(outer(inner(&innerDestroyed)));
    EXPECT_FALSE(innerDestroyed);
    host.StopRoutine(handle);
    EXPECT_TRUE(innerDestroyed);
}

// The exception leaves through the StepFrames call that resumed the routine, and the failed
// routine no longer counts as running.
TEST_F(Routines, AnErrorInsideARoutineReachesTheCaller) {
    auto failing = []() -> Engine::Routine {
        co_await Engine::NextFrame{};
        throw std::runtime_error("broken step");
    };
    host.StartRoutine(failing());
    EXPECT_THROW(runtime.StepFrames(1), std::runtime_error);
    EXPECT_EQ(runtime.GetScheduler().RunningRoutines(), 0u);
}

// Raises the flag in its Update of one frame.
class FlagRaiser : public Engine::Behaviour {
public:
    Engine::Headless* runtime = nullptr;
    bool* flag = nullptr;
    std::uint64_t frame = 0;
    void Update() override {
        // Uses the same frame numbering as Host::Note, so a value of 4 raises the flag in the
        // frame whose steps are tagged "@4".
        if (runtime->Frames() + 1 == frame) *flag = true;
    }
};

// Notes "wait" and "go" around a wait on the flag, and counts how often the flag is asked for.
Engine::Routine WaitForFlag(Host* host, const bool* flag, int* asks) {
    host->Note("wait");
    co_await Engine::WaitUntil([flag, asks] {
        ++*asks;
        return *flag;
    });
    host->Note("go");
}

// The flag goes up in the Update of frame 4, and "go@4" shows that the predicate is asked later in
// that same frame. Asking before Update would give frame 5. The two extra frames show that the
// asking stops once it holds.
TEST_F(Routines, WaitUntilAsksOncePerFrameAfterUpdateAndGoesOnInTheFrameItHolds) {
    bool flag = false;
    int asks = 0;
    auto& raiser = runtime.GetScene().CreateObject("raiser").AddComponent<FlagRaiser>();
    raiser.runtime = &runtime;
    raiser.flag = &flag;
    raiser.frame = 4;
    host.StartRoutine(WaitForFlag(&host, &flag, &asks));
    runtime.StepFrames(6);
    EXPECT_THAT(host.steps, ElementsAre("wait@1", "go@4"));
    EXPECT_EQ(asks, 1 + 4) << "at the co_await, then in frames 1 to 4";
}

// The predicate is asked once at the co_await and holds, so the routine runs to its end inside
// StartRoutine and the returned handle is already finished.
TEST_F(Routines, WaitUntilWithAPredicateThatAlreadyHoldsDoesNotWait) {
    const bool flag = true;
    int asks = 0;
    const Engine::RoutineHandle handle = host.StartRoutine(WaitForFlag(&host, &flag, &asks));
    EXPECT_THAT(host.steps, ElementsAre("wait@1", "go@1"));
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(asks, 1);
}

TEST_F(Routines, WaitUntilEndsWithItsRoutineAndIsNotAskedAgain) {
    for (const std::string how : {"stop", "deactivate"}) {
        SCOPED_TRACE(how);
        bool flag = false;
        int asks = 0;
        // Held by the predicate only, so it shows when the predicate is freed.
        const auto token = std::make_shared<int>(0);
        auto routine = [](Host* host, const bool* flag, int* asks,
                          std::shared_ptr<int> token) -> Engine::Routine {
            const auto opened = [flag, asks, token] {
                ++*asks;
                return *flag;
            };
            co_await Engine::WaitUntil(opened);
            host->Note("go");
        };
        const Engine::RoutineHandle handle = host.StartRoutine(routine(&host, &flag, &asks, token));
        runtime.StepFrames(2);
        // One ask at the co_await plus one in each of the two frames.
        EXPECT_EQ(asks, 3);
        if (how == "stop") host.StopRoutine(handle);
        if (how == "deactivate") host.Object().SetActive(false);
        // Back to the test's own copy: the parameter and the copies captured by the predicate were
        // released together with the coroutine frame.
        EXPECT_EQ(token.use_count(), 1);
        flag = true;
        // Switching the object on again, with the flag now raised, must not revive the routine:
        // the ask count stays at 3 and "go" is never noted.
        host.Object().SetActive(true);
        runtime.StepFrames(3);
        EXPECT_EQ(asks, 3);
        EXPECT_THAT(host.steps, IsEmpty());
    }
}

// The first ask finds an empty handle and returns false. In frame 1 the predicate stops its own
// routine and still returns true, which must not resume the stopped body.
TEST_F(Routines, WaitUntilPredicateMayStopItsOwnRoutine) {
    Engine::RoutineHandle self;
    auto routine = [](Host* host, Engine::RoutineHandle* self) -> Engine::Routine {
        // Asked first at the co_await, before the handle is known.
        co_await Engine::WaitUntil([host, self] {
            if (self->IsEmpty()) return false;
            host->StopRoutine(*self);
            return true;
        });
        host->Note("go");
    };
    self = host.StartRoutine(routine(&host, &self));
    runtime.StepFrames(2);
    EXPECT_FALSE(host.IsRunning(self));
    EXPECT_THAT(host.steps, IsEmpty());
}

TEST_F(Routines, WaitUntilErrorsEndTheRoutineAndReachTheCaller) {
    auto throwing = []() -> Engine::Routine {
        int asks = 0;
        // Capturing asks by reference works because it lives in the coroutine frame, which
        // outlasts the predicate. The first ask happens inside StartRoutine and the second, in
        // frame 1, throws.
        co_await Engine::WaitUntil([&asks]() -> bool {
            if (++asks == 2) throw std::runtime_error("broken predicate");
            return false;
        });
    };
    const Engine::RoutineHandle handle = host.StartRoutine(throwing());
    EXPECT_THROW(runtime.StepFrames(1), std::runtime_error);
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(runtime.GetScheduler().RunningRoutines(), 0u);

    auto empty = []() -> Engine::Routine { co_await Engine::WaitUntil(nullptr); };
    // The routine reaches its first co_await within StartRoutine, so the error for a null
    // predicate comes out of that call and no routine is left behind.
    EXPECT_THROW(host.StartRoutine(empty()), std::invalid_argument);
    EXPECT_EQ(runtime.GetScheduler().RunningRoutines(), 0u);
}

struct EndCase {
    const char* how;
};

// Runs the test below once per way of taking the host's object out of play, as named in EndCase.
class RoutineEnds : public Routines, public testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEnds, WithItsObject) {
    bool destroyed = false;
    bool resumed = false;
    auto routine = [](bool* destroyed, bool* resumed) -> Engine::Routine {
        FrameGuard guard{destroyed};
        co_await Engine::WaitForSeconds(0.5f);
        *resumed = true;
    };
    const Engine::RoutineHandle handle = host.StartRoutine(routine(&destroyed, &resumed));
    runtime.Advance(0.1);
    const std::string how = GetParam().how;
    Engine::SceneObject& object = host.Object();
    if (how == "destroy") runtime.GetScene().Destroy(object);
    if (how == "destroy-now") runtime.GetScene().DestroyNow(object);
    if (how == "deactivate") object.SetActive(false);
    // The object's own active flag is not touched here; it becomes inactive through its parent.
    // Switching the parent back on at once must not save the routine.
    if (how == "deactivate-parent") {
        auto& parent = runtime.GetScene().CreateObject("parent");
        object.SetParent(&parent);
        parent.SetActive(false);
        parent.SetActive(true);
    }
    runtime.StepFrames(1);
    EXPECT_TRUE(destroyed);
    // In the two destroy cases host no longer refers to a live component, so it is asked only
    // after a deactivation. Reactivating the object then shows that the routine stays ended.
    if (how.starts_with("deactivate")) {
        EXPECT_FALSE(host.IsRunning(handle));
        object.SetActive(true);
    }
    runtime.Advance(1.0);
    EXPECT_FALSE(resumed);
}

INSTANTIATE_TEST_SUITE_P(Ways, RoutineEnds,
                         testing::Values(EndCase{"destroy"}, EndCase{"destroy-now"}, EndCase{"deactivate"},
                                         EndCase{"deactivate-parent"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "destroy-now" becomes "destroynow".
                             std::string name = info.param.how;
                             std::erase(name, '-');
                             return name;
                         });

// The refusal shows in three ways: an empty handle, a body that did not even reach its first note,
// and a logged error that names the object.
TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
    host.Object().SetActive(false);
    Engine::LogCapture log;
    const Engine::RoutineHandle handle = host.StartRoutine(host.WaitThenNote(0.1f, "r"));
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_THAT(host.steps, IsEmpty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"host\" is inactive"));
}

// Disabling differs from deactivating: the component is off, but its object is still active, so
// the wait ends in frame 6 as usual.
TEST_F(Routines, DisablingTheBehaviourDoesNotStopItsRoutines) {
    host.StartRoutine(host.WaitThenNote(0.1f, "r"));
    host.SetEnabled(false);
    runtime.Advance(0.2);
    EXPECT_THAT(host.steps, ElementsAre("r.start@1", "r.end@6"));
}

TEST_F(Routines, RoutineAndDelayedCallDueTogetherRunInSchedulingOrder) {
    // Scheduled first, due first: a delayed call and a routine wait of the same length.
    host.Invoke("Call", 1.0f, [this] { host.Note("call"); });
    host.StartRoutine(host.WaitThenNote(1.0f, "load"));
    runtime.Advance(1.0);
    EXPECT_THAT(host.steps, ElementsAre("load.start@1", "call@60", "load.end@60"));
}

} // namespace
