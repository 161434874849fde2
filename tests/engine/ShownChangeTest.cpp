/*
 * Checks the two answers a front end needs to draw only when necessary: whether the last frame
 * changed anything shown, and how long it may wait before the next one. The Shown fixture builds a
 * scene with one of each drawn thing and lets it settle, so that a test sees only the effect of
 * its own change. ShownChanged speaks of the latest stepped frame, so a step must come before it
 * is read. SecondsUntilNextFrame can also be asked between frames, and infinity means that nothing
 * is scheduled.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace Engine;

namespace {

// A camera, a board whose child draws a mesh, a label on a canvas, and a hidden piece: one of each
// thing the front end draws, and one that it does not.
struct Shown : testing::Test {
    // The members below are initialised in this order, and each uses earlier ones: the scene needs
    // the runtime, components need their objects, and children need their parents.
    Headless runtime;
    Scene& scene = runtime.GetScene();
    SceneObject& cameraObject = scene.CreateObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    SceneObject& board = scene.CreateObject("Board");
    SceneObject& cells = scene.CreateObject("Cells", &board);
    MeshRenderer& cellsRenderer = cells.AddComponent<MeshRenderer>();
    SceneObject& hidden = scene.CreateObject("Hidden piece");
    MeshRenderer& hiddenRenderer = hidden.AddComponent<MeshRenderer>();
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    SceneObject& labelObject = scene.CreateObject("Label", &canvasObject);
    RectTransform& labelRect = labelObject.AddComponent<RectTransform>();
    Text& label = labelObject.AddComponent<Text>();
    Image& panel = scene.CreateObject("Panel", &canvasObject).AddComponent<Image>();

    void SetUp() override {
        cellsRenderer.mesh = std::make_shared<Mesh>();
        hiddenRenderer.mesh = cellsRenderer.mesh;
        hidden.SetActive(false);
        label.text = "e4";
        // The first frame shows everything for the first time and counts as a change; the second
        // changes nothing, so tests start from a settled state.
        runtime.StepFrames(2);
    }
};

// A behaviour that takes a routine, so a test can run one.
class Host : public Behaviour {};

Routine WaitsSeconds(float seconds) {
    co_await WaitForSeconds(seconds);
}
Routine WaitsAFrame() {
    co_await NextFrame{};
}
// The routine holds only the pointer, so the flag must outlive every frame in which the routine is
// asked.
Routine WaitsForever(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
}

} // namespace

TEST_F(Shown, AFrameThatChangesNothingShownIsNoChangeAndEachKindOfChangeIsOne) {
    EXPECT_FALSE(runtime.ShownChanged()) << "nothing moved since the first frame";
    // Made before the cases so that assigning them is the only change in their frame.
    const auto otherMesh = std::make_shared<Mesh>();
    const auto sprite = std::make_shared<Texture>();
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a parent moves",
         [&] {
             // Moves only the parent; the mesh is drawn by its child, so the change has to be
             // noticed through the hierarchy.
             board.SetLocalPosition({0, 1, 0});
         }},
        {"a parent turns", [&] { board.SetLocalRotation(glm::angleAxis(0.3f, Vec3(0, 1, 0))); }},
        {"a renderer scales", [&] { cells.SetLocalScale(Vec3(2.0f)); }},
        {"a layer changes", [&] { cells.SetLayer(3); }},
        {"an object is hidden", [&] { cells.SetActive(false); }},
        {"and shown again", [&] { cells.SetActive(true); }},
        {"a hidden object is shown", [&] { hidden.SetActive(true); }},
        {"a tint",
         [&] {
             // Cells must be visible again by now, and its renderer still on, or the new colour
             // would change nothing shown. That is why "and shown again" comes earlier and "a
             // renderer off" later.
             cellsRenderer.color = {1, 0, 0, 1};
         }},
        {"another mesh", [&] { cellsRenderer.mesh = otherMesh; }},
        {"a renderer off", [&] { cellsRenderer.SetEnabled(false); }},
        {"a camera's field of view", [&] { camera.fieldOfView = 40; }},
        {"a camera's background",
         [&] {
             // Has to come before the camera is switched off, for the same reason.
             camera.backgroundColor = {0, 0, 0, 1};
         }},
        {"a camera off", [&] { camera.SetEnabled(false); }},
        {"a text", [&] { label.text = "e5"; }},
        {"a text's size", [&] { label.fontSize = 40; }},
        {"a widget's colour",
         [&] {
             panel.color = {0, 0, 0, 0.5f};
         }},
        {"a sprite", [&] { panel.sprite = sprite; }},
        {"a widget's rectangle",
         [&] {
             labelRect.anchoredPosition = {10, 0};
         }},
        {"a canvas's order", [&] { canvas.sortOrder = 2; }},
        {"the screen size",
         [&] {
             runtime.SetScreenSize({1920, 1080});
         }},
        {"a new object", [&] { scene.CreateObject("Marker"); }},
    };
    // The cases build on each other and are not undone, so their order matters. Each must be
    // reported for exactly one frame: true after the first step, false after the second. The last
    // case adds an object with no components, and that counts as a change too.
    for (const Case& c : cases) {
        c.change();
        runtime.StepFrames(1);
        EXPECT_TRUE(runtime.ShownChanged()) << c.what;
        runtime.StepFrames(1);
        EXPECT_FALSE(runtime.ShownChanged()) << c.what << ", one frame later";
    }
}

TEST_F(Shown, ChangesUnderAnInactiveObjectShowNothing) {
    // The same kinds of change as in the cases above, but on an object that is not drawn.
    hidden.SetLocalPosition({5, 0, 0});
    hiddenRenderer.color = {0, 1, 0, 1};
    runtime.StepFrames(1);
    EXPECT_FALSE(runtime.ShownChanged());
}

TEST_F(Shown, ASceneLoadIsAChange) {
    runtime.RegisterScene("other", [](Scene& s) { s.CreateObject("Only"); });
    // Only requests the load, so the wait must drop to zero or the front end would sleep through
    // it.
    runtime.LoadScene("other");
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0.0) << "the load happens in the next frame";
    runtime.StepFrames(1);
    EXPECT_TRUE(runtime.ShownChanged());
}

TEST_F(Shown, WithNothingDueTheFrontEndMayWaitForInputAlone) {
    // The fixture has settled and nothing is scheduled, so only input can call for another frame.
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextFrame()));
    board.SetLocalPosition({0, 2, 0});
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0.0) << "what moved may go on moving";
}

TEST_F(Shown, TheWaitEndsWhenTheFirstDelayedCallOrRoutineFallsDue) {
    Host& host = scene.CreateObject("Host").AddComponent<Host>();
    // Queued ahead of the sooner call, so the wait has to come from the earliest due time and not
    // from the first entry.
    host.Invoke("Late", 2.0f, [] {});
    host.Invoke("Soon", 0.5f, [] {});
    runtime.StepFrames(2); // the new object is a change; let it settle
    // Each stepped frame lasts 1/60 s, so two of them leave 0.5 - 0.0333 = 0.4667 s.
    const double afterTwoFrames = 0.5 - 2.0 / 60.0;
    EXPECT_NEAR(runtime.SecondsUntilNextFrame(), afterTwoFrames, 1e-6);

    // Started after the two frames, so its full 0.25 s remains, and that is less than the 0.4667 s
    // of the delayed call.
    host.StartRoutine(WaitsSeconds(0.25f));
    EXPECT_NEAR(runtime.SecondsUntilNextFrame(), 0.25, 1e-6);
    // The wait is in real seconds: 0.25 scaled seconds at double speed pass in 0.125.
    runtime.SetTimeScale(2.0f);
    EXPECT_NEAR(runtime.SecondsUntilNextFrame(), 0.125, 1e-6) << "scaled seconds pass twice as fast";
    runtime.SetTimeScale(0.0f);
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextFrame())) << "scaled time stands still";
    runtime.SetTimeScale(1.0f);

    // Clears both delayed calls and the routine, because "Late" is still pending and would keep
    // the wait finite below.
    host.CancelInvoke();
    host.StopAllRoutines();
    host.StartRoutine(WaitsAFrame());
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0.0);
    // Resumes the routine, which has nothing after its co_await and so finishes in this frame.
    runtime.StepFrames(1);
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextFrame())) << "the routine ended";

    const bool never = false;
    host.StartRoutine(WaitsForever(&never));
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0.0) << "a predicate is asked every frame";
}

TEST_F(Shown, AnInactiveObjectsDelayedCallsDoNotShortenTheWait) {
    SceneObject& holder = scene.CreateObject("Holder");
    holder.AddComponent<Host>().Invoke("Paused", 0.5f, [] {});
    holder.SetActive(false);
    // One step is enough to reach infinity here: the object was hidden before any frame saw it, so
    // adding it is no shown change.
    runtime.StepFrames(1);
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextFrame()));
}

TEST_F(Shown, UnsavedStoreWritesShortenTheWaitToTheirCommit) {
    runtime.GetStore().SetInt("Level", 2);
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0.0) << "the frame loop has not seen the write yet";
    runtime.StepFrames(1);
    // The idle time runs from the frame that noticed the write, so all of it is still ahead.
    EXPECT_NEAR(runtime.SecondsUntilNextFrame(), Store::IdleSaveSeconds, 1e-6);
    // Goes 0.05 s, three frames of 1/60 s, past the deadline; the commit then happens without a
    // call to Save.
    runtime.Advance(Store::IdleSaveSeconds + 0.05);
    EXPECT_FALSE(runtime.GetStore().HasPendingWrites());
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextFrame()));
}

TEST_F(Shown, AnAnimatorAsksForFramesWhileItsStatePlays) {
    auto& anim = scene.CreateObject("Lock").AddComponent<Animator>();
    // A state of zero length is at its end as soon as it is entered, so the animator begins at
    // rest.
    anim.AddState("Closed", 0.0f);
    anim.AddState("Open", 0.5f);
    anim.BindTrigger("open", "Open");
    runtime.StepFrames(2);
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextFrame())) << "a state held at its end needs no frames";
    anim.SetTrigger("open");
    // Asked before any frame has run: the trigger alone must wake the front end.
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0.0);
    // 0.4 s is still inside the 0.5 s state, and the further 0.2 s below makes 0.6 and passes its
    // end.
    runtime.Advance(0.4);
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0.0);
    runtime.Advance(0.2);
    EXPECT_TRUE(anim.StateFinished());
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextFrame()));
}
