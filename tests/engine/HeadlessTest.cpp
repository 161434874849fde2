/*
 * Runs a whole runtime without a window and pins down its clock, its input and its lifetime rules.
 * Time moves only when a test calls Advance, StepFrames, Step or a tap, at 60 frames to the second
 * under Headless, so frame numbers and times can be compared with fixed values. The static Time,
 * Input and Screen calls read from whichever runtime is current, so the order in which runtimes
 * are made and destroyed matters.
 */
#include "engine/headless/Headless.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using testing::ElementsAre;

namespace {

// Writes down, per frame, whether a touch began and whether the mouse went down.
class TapWatcher : public Engine::Behaviour {
public:
    // An entry is the frame number plus t for a touch and m for the mouse: "2tm" means that both
    // began on frame 2.
    std::vector<std::string> seen;
    void Update() override {
        const bool touchBegan =
            Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
        if (touchBegan || Engine::Input::GetMouseButtonDown(0))
            seen.push_back(std::to_string(Engine::Time::FrameCount()) + (touchBegan ? "t" : "") +
                           (Engine::Input::GetMouseButtonDown(0) ? "m" : ""));
    }
};

class Plain : public Engine::Behaviour {};

TEST(Headless, AHalfSecondDelayedCallFiresOnFrameThirty) {
    Engine::Headless runtime;
    Plain& owner = runtime.GetScene().CreateObject("o").AddComponent<Plain>();
    std::uint64_t firedAt = 0;
    double timeAtFire = 0;
    owner.Invoke("Half", 0.5f, [&] {
        firedAt = Engine::Time::FrameCount();
        timeAtFire = Engine::Time::Now();
    });
    // 0.49 s is 29.4 frames, so 29 run and the call is still pending. The next 0.01 s brings the
    // total to 30 frames.
    runtime.Advance(0.49);
    EXPECT_EQ(firedAt, 0u);
    runtime.Advance(0.01);
    EXPECT_EQ(firedAt, 30u);
    EXPECT_NEAR(timeAtFire, 0.5, 1e-9);
}

TEST(Headless, AdvanceCarriesFractionsOfAFrame) {
    Engine::Headless runtime;
    // The frame counts are running totals, rounded down: 0.01 s is 0.6 frames, 0.02 s is 1.2, 0.52
    // s is 31.2 and 1.52 s is 91.2. If the fraction were dropped on each call, the second step
    // would still give 0.
    const std::pair<double, std::uint64_t> steps[] = {{0.01, 0}, {0.01, 1}, {0.5, 31}, {0.0, 31}, {1.0, 91}};
    for (auto [seconds, frames] : steps) {
        runtime.Advance(seconds);
        EXPECT_EQ(runtime.Frames(), frames) << "after advancing " << seconds;
    }
    EXPECT_THROW(runtime.Advance(-1), std::invalid_argument);
}

TEST(Headless, FloatDurationsCountAsTheTimeTheyName) {
    Engine::Headless runtime;
    // Each call should give 42 frames, 4200 in all. Plain rounding down would lose a frame, as
    // 0.7f * 60 falls just short of 42.
    for (int i = 0; i < 100; ++i) runtime.Advance(0.7f); // 0.7f is a hair under 0.7
    EXPECT_EQ(runtime.Frames(), 4200u);
}

TEST(Headless, EachTapIsOnePressEvenBackToBack) {
    Engine::Headless runtime;
    TapWatcher& watcher = runtime.GetScene().CreateObject("w").AddComponent<TapWatcher>();
    runtime.StepFrames(1);
    runtime.Tap({100, 200});
    runtime.Tap({300, 400});
    runtime.Advance(0.1);
    // Press and release show in a frame each, so the first tap takes frames 2 and 3 and the second
    // begins on frame 4. Without a frame for the release, the two would merge into one press.
    EXPECT_THAT(watcher.seen, ElementsAre("2tm", "4tm"));
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
}

TEST(Headless, TapIsSeenAtItsPointWithTheOriginBottomLeft) {
    Engine::Headless runtime({800, 600});
    runtime.Tap({12, 34});
    EXPECT_EQ(Engine::Input::GetTouch(0).position, Engine::Vec2(12, 34));
    EXPECT_EQ(Engine::Input::MousePosition(), Engine::Vec2(12, 34));
    EXPECT_EQ(Engine::Screen::Size(), (Engine::Vec2i{800, 600}));
    runtime.SetScreenSize({600, 800});
    EXPECT_EQ(Engine::Screen::Width(), 600);
}

TEST(Runtime, TimeScaleScalesGameTimeButNotUnscaledTime) {
    Engine::Headless runtime;
    Engine::Time::SetTimeScale(0.25f);
    runtime.Advance(1.0);
    EXPECT_NEAR(Engine::Time::Now(), 0.25, 1e-9);
    EXPECT_NEAR(Engine::Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.25f / 60);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 1.0f / 60);
    // A negative scale is stored as 0, so the following second adds nothing to the game time of
    // 0.25 s.
    Engine::Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    runtime.Advance(1.0);
    EXPECT_NEAR(Engine::Time::Now(), 0.25, 1e-9);
}

TEST(Runtime, ALongFrameCountsAsAtMostAThirdOfASecond) {
    Engine::Runtime runtime;
    int fixedSteps = 0;
    struct Counter : Engine::Behaviour {
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
    runtime.GetScene().CreateObject("c").AddComponent<Counter>().steps = &fixedSteps;
    // The 3 s are cut to 1/3 s. With fixed steps of 0.02 s that makes 16.67, of which 16 whole
    // steps run.
    runtime.Step(3.0);
    EXPECT_NEAR(Engine::Time::Now(), 1.0 / 3.0, 1e-6);
    EXPECT_EQ(fixedSteps, 16);
    // A negative step counts as no time, so the clock never runs backwards.
    runtime.Step(-1.0);
    EXPECT_NEAR(Engine::Time::Now(), 1.0 / 3.0, 1e-6);
}

TEST(Runtime, TheNewestRuntimeIsCurrentUntilItGoes) {
    // With no runtime alive there is no clock to read, and the static call throws.
    EXPECT_THROW(Engine::Time::Now(), std::logic_error);
    Engine::Headless outer;
    outer.Advance(1.0);
    {
        Engine::Headless inner;
        EXPECT_EQ(Engine::Time::FrameCount(), 0u);
    }
    EXPECT_EQ(Engine::Time::FrameCount(), 60u);
    // Runtimes may also go in another order than they came.
    auto first = std::make_unique<Engine::Headless>();
    auto second = std::make_unique<Engine::Headless>();
    second->StepFrames(2);
    // Destroying a runtime that is not the current one must leave the current one in place. When
    // second goes too, the choice falls back to outer, with its 60 frames, and not to the
    // destroyed first.
    first.reset();
    EXPECT_EQ(Engine::Time::FrameCount(), 2u);
    second.reset();
    EXPECT_EQ(Engine::Time::FrameCount(), 60u);
}

TEST(Runtime, StepFromInsideAFrameIsRefused) {
    Engine::Headless runtime;
    struct Nester : Engine::Behaviour {
        // The refusal is thrown inside Update and passes through the outer frame to the caller of
        // StepFrames.
        void Update() override { GetRuntime().Step(0.01); }
    };
    runtime.GetScene().CreateObject("n").AddComponent<Nester>();
    EXPECT_THROW(runtime.StepFrames(1), std::logic_error);
}

TEST(Runtime, QuitOnlyRaisesTheFlag) {
    Engine::Headless runtime;
    EXPECT_FALSE(runtime.IsQuitRequested());
    Engine::Application::Quit();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // Frames still run after a quit request; ending the loop is left to whoever reads the flag.
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.Frames(), 1u);
}

struct Counted {
    // A service is constructed from the runtime that owns it, so the type needs a constructor of
    // this form.
    explicit Counted(Engine::Runtime&) { ++made; }
    inline static int made = 0;
};

TEST(Runtime, ServiceIsMadeOncePerRuntime) {
    // The counter is static and would carry over when the tests are repeated in one process.
    Counted::made = 0;
    Engine::Headless a;
    Counted& first = a.Service<Counted>();
    EXPECT_EQ(&a.Service<Counted>(), &first);
    Engine::Headless b;
    b.Service<Counted>();
    EXPECT_EQ(Counted::made, 2);
}

} // namespace
