#include "app/FrameLoop.h"
#include "RenderHarness.h"
#include "app/EngineSource.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Frontend::FrameLoop;

namespace {

// The loop's clock, moved on only by the loop's own sleeps and waits (no event ever comes).
class VirtualWaiter : public FrameLoop::Waiter {
public:
    double now = 100.0; // any start: the loop only uses differences
    double Now() override { return now; }
    void Sleep(double seconds) override { now += seconds; }
    void WaitForEvent(double seconds) override { now += seconds; }
};

// Moves its object a second after it wakes, and notes when (on the loop's clock) that happened.
class MovesLater : public Engine::Behaviour {
public:
    VirtualWaiter* clock = nullptr;
    double movedAt = -1;
    void Awake() override {
        Invoke("Move", 1.0f, [this] {
            movedAt = clock->now;
            Object().SetLocalPosition({0.5f, 0, 0});
        });
    }
};

struct Loop : testing::Test {
    VirtualWaiter waiter;
    Frontend::EngineSource* source = nullptr;
    std::unique_ptr<Frontend::App> app = AppTests::MakeApp(64, 64, [this] {
        auto s = std::make_unique<Frontend::EngineSource>("demo", 64, 64);
        source = s.get();
        return s;
    });
    MovesLater* mover = nullptr;

    void SetUp() override {
        ASSERT_TRUE(app);
        source->GetRuntime().RegisterScene("still", [this](Engine::Scene& scene) {
            auto& camera = scene.CreateObject("Camera");
            camera.AddComponent<Engine::Camera>();
            camera.SetLocalPosition({0, 0, -3});
            auto& box = scene.CreateObject("Box");
            auto mesh = std::make_shared<Engine::Mesh>();
            mesh->vertices = {
                {{-1, -1, 0}, {0, 0, -1}, {}}, {{1, -1, 0}, {0, 0, -1}, {}}, {{0, 1, 0}, {0, 0, -1}, {}}};
            mesh->indices = {0, 1, 2};
            box.AddComponent<Engine::MeshRenderer>().mesh = mesh;
            mover = &box.AddComponent<MovesLater>();
            mover->clock = &waiter;
        });
        source->GetRuntime().LoadScene("still");
    }

    // Turns of the loop until the clock has moved on by `seconds`; the frames drawn meanwhile.
    int RunFor(FrameLoop& loop, double seconds) {
        const double until = waiter.now + seconds;
        const int before = loop.FramesDrawn();
        while (waiter.now < until) loop.RunOnce();
        return loop.FramesDrawn() - before;
    }
};

} // namespace

TEST_F(Loop, AnIdleSceneDrawsNothingWhileADelayedCallFiresOnTimeAndItsChangeDrawsOnce) {
    FrameLoop loop(*app, waiter);
    const double start = waiter.now;
    EXPECT_EQ(RunFor(loop, 0.5), 1) << "the scene is drawn once when it loads, then left alone";
    const int stepsWhileIdle = loop.Steps();
    EXPECT_LE(stepsWhileIdle, 10) << "an idle half second sleeps instead of stepping 30 frames";

    EXPECT_EQ(RunFor(loop, 1.0), 1) << "the move draws one frame";
    ASSERT_GE(mover->movedAt, 0) << "the delayed call ran";
    // The scene loaded in the first step, so the call was due one second after it.
    EXPECT_NEAR(mover->movedAt - start, 1.0, 0.002);
    EXPECT_NEAR(source->GetRuntime().GetScene().Find("Box")->LocalPosition().x, 0.5f, 1e-6f);

    EXPECT_EQ(RunFor(loop, 1.0), 0) << "and nothing more once it stands still";
}

TEST_F(Loop, ATouchOfTheSceneBetweenTurnsDrawsExactlyOneFrame) {
    FrameLoop loop(*app, waiter);
    RunFor(loop, 0.5);
    source->GetRuntime().GetScene().Find("Camera")->GetComponent<Engine::Camera>()->backgroundColor = {1, 0,
                                                                                                       0, 1};
    EXPECT_EQ(RunFor(loop, 0.3), 1);
    const AppTests::Rgb p = AppTests::Pixel(app->Capture(), 2, 2);
    EXPECT_GT(p.r, 200) << "the frame drawn shows the new background";
}
