/*
 * Checks which control a press at a screen point reaches, and that the press clicks it once. The
 * tests ask UI::HitTest directly, press through UI::Click, or send touches and mouse buttons
 * through the headless input. They cover screen sizes, overlapping siblings, graphics that block
 * or pass a press on, stacked canvases, world-space canvases seen through a camera, and scene
 * changes. Most of them use a 1080 x 1920 screen, where one canvas unit is one pixel, so layout
 * numbers can be used as screen points.
 */
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/headless/HeadlessUi.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/util/Rotation.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A screen-space canvas laid out for 1080 x 1920, matching width.
struct UiScene {
    // The body runs after the members below are initialised, so `canvasObject` already exists
    // here.
    explicit UiScene(Vec2i screen) : runtime(screen) { canvasObject.AddComponent<Canvas>(); }

    Headless runtime;
    Scene& scene = runtime.GetScene();
    SceneObject& canvasObject = scene.CreateObject("canvas");

    // A widget anchored at a point of its parent, centred there.
    SceneObject& Widget(const char* name, Vec2 anchor, Vec2 size, SceneObject* parent = nullptr) {
        auto& object = scene.CreateObject(name, parent ? parent : &canvasObject);
        // No position is passed, so the widget's centre lands exactly on the anchor point.
        object.AddComponent<RectTransform>().Set(anchor, anchor, {0.5f, 0.5f}, size);
        return object;
    }

    Button& MakeButton(const char* name, Vec2 anchor, Vec2 size, int& clicks, SceneObject* parent = nullptr) {
        auto& button = Widget(name, anchor, size, parent).AddComponent<Button>();
        // The counter is captured by reference and must outlive the button. Several buttons may
        // share one counter.
        button.onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
};

} // namespace

TEST(UiHits, TheSameButtonIsHitAtTheSameRelativePointOnEveryScreenSize) {
    for (const Vec2i screen : {Vec2i{1080, 1920}, Vec2i{540, 960}, Vec2i{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        UiScene ui(screen);
        int clicks = 0;
        Button& button = ui.MakeButton("play", {0.5f, 0.25f}, {400, 200}, clicks);
        // Points are written as fractions of the reference layout and scaled to the actual screen.
        // On the 540 wide screen 739/1080 becomes pixel 369.5, which is canvas x 739 again, one
        // unit inside the right edge.
        const Vec2 size(float(screen.x), float(screen.y));
        // 400 x 200 canvas units around (540, 480): x 340..740, y 380..580.
        EXPECT_EQ(UI::HitTest(size * Vec2(739.0f / 1080, 579.0f / 1920)), &button);
        EXPECT_EQ(UI::HitTest(size * Vec2(341.0f / 1080, 381.0f / 1920)), &button);
        // Five units past the right edge at 740. The next point is ten units past the top edge at
        // 580, as y grows upwards.
        EXPECT_EQ(UI::HitTest(size * Vec2(745.0f / 1080, 480.0f / 1920)), nullptr) << "right of it";
        EXPECT_EQ(UI::HitTest(size * Vec2(540.0f / 1080, 590.0f / 1920)), nullptr) << "above it";
        // The button's centre: half the width and a quarter of the height.
        EXPECT_EQ(UI::Click(size * Vec2(0.5f, 0.25f)), &button);
        EXPECT_EQ(clicks, 1);
    }
}

TEST(UiHits, TheTopmostInteractableControlTakesThePress) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(Button& top);
        bool topWins;
    };
    const Case cases[] = {
        {"both live: the later sibling is on top", [](Button&) {}, true},
        {"top inactive", [](Button& top) { top.Object().SetActive(false); }, false},
        {"top not interactable", [](Button& top) { top.interactable = false; }, false},
        {"top disabled", [](Button& top) { top.SetEnabled(false); }, false},
        {"top's parent inactive", [](Button& top) { top.Object().Parent()->SetActive(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene ui({1080, 1920});
        int bottomClicks = 0, topClicks = 0;
        Button& bottom = ui.MakeButton("bottom", {0.5f, 0.5f}, {300, 300}, bottomClicks);
        // Covers the whole canvas but holds neither a control nor a graphic, so it does not block
        // presses meant for the bottom button. It is created after that button, which puts its
        // child on top.
        auto& group = ui.Widget("group", {0.5f, 0.5f}, {1080, 1920});
        Button& top = ui.MakeButton("top", {0.5f, 0.5f}, {300, 300}, topClicks, &group);
        c.change(top);
        const Vec2 centre(540, 960);
        // Both buttons are centred on this point, so only stacking and state decide who gets the
        // press. The counters then show that the loser was not clicked as well.
        EXPECT_EQ(UI::Click(centre), c.topWins ? &top : &bottom);
        EXPECT_EQ(topClicks, c.topWins ? 1 : 0);
        EXPECT_EQ(bottomClicks, c.topWins ? 0 : 1);

        bottom.interactable = false;
        // Left out when the top button wins, because it is still live and would take this press
        // too.
        if (!c.topWins) {
            EXPECT_EQ(UI::Click(centre), nullptr) << "nothing interactable left under the point";
        }
    }
}

TEST(UiHits, RaycastTargetGraphicsBlockOrSpeakForTheirControl) {
    UiScene ui({1080, 1920});
    int clicks = 0, otherClicks = 0;
    Button& button = ui.MakeButton("button", {0.5f, 0.5f}, {300, 100}, clicks);
    // The label sticks out of the button; pressing the part outside still presses the button.
    auto& label = ui.Widget("label", {0.5f, 0.5f}, {500, 50}, &button.Object()).AddComponent<Text>();
    label.raycastTarget = true;
    // x 760 lies outside the button, which spans 390 to 690, but inside the label, which spans 290
    // to 790. The label is no control itself, so the hit goes to the button above it in the
    // hierarchy.
    EXPECT_EQ(UI::HitTest({540 + 220, 960}), &button);
    label.raycastTarget = false;
    EXPECT_EQ(UI::HitTest({540 + 220, 960}), nullptr);

    // A raycast-target image over the button swallows presses on it; a plain one lets them through.
    ui.MakeButton("other", {0.5f, 0.2f}, {100, 100}, otherClicks);
    // Created last, so it lies over both buttons. It has no control among its parents to pass the
    // press to.
    auto& cover = ui.Widget("cover", {0.5f, 0.5f}, {1080, 1920}).AddComponent<Image>();
    cover.raycastTarget = false;
    EXPECT_EQ(UI::HitTest({540, 960}), &button);
    cover.raycastTarget = true;
    EXPECT_EQ(UI::HitTest({540, 960}), nullptr);
    // The centre of the other button, at 0.2 of the height: the cover blocks that one too.
    EXPECT_EQ(UI::HitTest({540, 384}), nullptr);
    cover.SetEnabled(false);
    EXPECT_EQ(UI::HitTest({540, 960}), &button) << "a hidden image catches nothing";

    // A raycast-target part of a control that is not interactable swallows the press too.
    label.raycastTarget = true;
    // The cover is disabled by now, so the empty result comes from the label. A non-interactable
    // button without such a graphic lets the press through to what lies beneath, as the stacking
    // test shows.
    button.interactable = false;
    EXPECT_EQ(UI::HitTest({540, 960}), nullptr);
    // HitTest only answers the question; it must not click anything.
    EXPECT_EQ(clicks + otherClicks, 0);
}

TEST(UiHits, CanvasesStackBySortOrderThenHierarchyAndDisabledCanvasesAreSkipped) {
    UiScene ui({1080, 1920});
    int lowClicks = 0, highClicks = 0;
    Button& low = ui.MakeButton("low", {0.5f, 0.5f}, {300, 300}, lowClicks);
    auto& secondObject = ui.scene.CreateObject("second canvas");
    Canvas& second = secondObject.AddComponent<Canvas>();
    auto& highObject = ui.scene.CreateObject("high", &secondObject);
    // Only the size is set, so the checks at the canvas centre rely on the default anchors, pivot
    // and position.
    highObject.AddComponent<RectTransform>().sizeDelta = {300, 300};
    Button& high = highObject.AddComponent<Button>();

    EXPECT_EQ(UI::HitTest({540, 960}), &high) << "equal sort order: the later canvas is on top";
    // Sort order outranks hierarchy: the earlier canvas now comes first.
    ui.canvasObject.GetComponent<Canvas>()->sortOrder = 1;
    EXPECT_EQ(UI::HitTest({540, 960}), &low);
    // Its higher sort order no longer counts once the canvas is disabled.
    ui.canvasObject.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(UI::HitTest({540, 960}), &high);
    second.SetEnabled(false);
    EXPECT_EQ(UI::HitTest({540, 960}), nullptr);
    (void)lowClicks;
    (void)highClicks;
}

TEST(UiHits, APressThroughTheInputPathClicksOnceEvenWithTouchAndMouseTogether) {
    UiScene ui({540, 960});
    int clicks = 0;
    Button& button = ui.MakeButton("button", {0.5f, 0.5f}, {300, 300}, clicks);
    // The centre of a 540 x 960 screen, given in pixels.
    ui.runtime.Tap({270, 480});
    EXPECT_EQ(clicks, 1) << "the press is the click, in the frame of the tap";
    ui.runtime.StepFrames(2);
    EXPECT_EQ(clicks, 1) << "the release does not click again";

    EXPECT_TRUE(Click(ui.runtime, button));
    EXPECT_EQ(clicks, 2);
    // Larger than the first button and created later, so it hides it completely. It shares the
    // counter, which is how the test sees that the press landed on it.
    ui.MakeButton("cover", {0.5f, 0.5f}, {400, 400}, clicks);
    // The helper still sends the press and returns false because another control received it.
    EXPECT_FALSE(Click(ui.runtime, button)) << "covered by another control";
    EXPECT_EQ(clicks, 3) << "which took the press";

    // Mouse only, once the tap's release has gone through.
    ui.runtime.StepFrames(1);
    // Misses both buttons: the cover spans pixels 170 to 370 across and 380 to 580 up.
    ui.runtime.Input().MouseDown(0, {10, 10});
    ui.runtime.StepFrames(1);
    ui.runtime.Input().MouseUp(0, {10, 10});
    ui.runtime.StepFrames(1);
    EXPECT_EQ(clicks, 3);
    ui.runtime.Input().MouseDown(0, {270, 480});
    ui.runtime.StepFrames(1);
    EXPECT_EQ(clicks, 4);
}

TEST(UiHits, WorldSpaceCanvasesAreHitThroughTheirEventCamera) {
    Headless runtime({1080, 1920});
    Scene& scene = runtime.GetScene();
    auto& cameraObject = scene.CreateObject("camera");
    cameraObject.SetPosition({0, 10, 0});
    // Turned to look straight down at the plane y = 0, where the canvas will lie.
    cameraObject.SetRotation(Rotation::Euler(90, 0, 0));
    Camera& camera = cameraObject.AddComponent<Camera>();

    // Lying on the board, facing up: 100 x 100 canvas units over 1 x 1 world units at (2, 0, 3).
    auto& canvasObject = scene.CreateObject("tile canvas");
    canvasObject.SetPosition({2, 0, 3});
    canvasObject.SetRotation(Rotation::Euler(90, 0, 0));
    // 100 canvas units times 0.01 make one world unit, so the canvas covers x 1.5 to 2.5 and z 2.5
    // to 3.5.
    canvasObject.SetLocalScale(Vec3(0.01f));
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    canvasObject.AddComponent<RectTransform>().sizeDelta = {100, 100};
    auto& buttonObject = scene.CreateObject("button", &canvasObject);
    auto& rect = buttonObject.AddComponent<RectTransform>();
    // Fills the canvas, so the edges of the canvas are also the edges of the button.
    rect.Stretch();
    int clicks = 0;
    Button& button = buttonObject.AddComponent<Button>();
    button.onClick.Subscribe([&] { ++clicks; });

    EXPECT_FALSE(UI::HitTest(Vec2(camera.WorldToScreenPoint({2, 0, 3}))))
        << "no main camera and no event camera: a world-space canvas cannot be hit";
    canvas.eventCamera = &camera;
    // HitTest takes screen pixels, so world points are first projected through the same camera.
    // The last two lie 0.05 inside opposite corners.
    for (const Vec3 p : {Vec3(2, 0, 3), Vec3(2.45f, 0, 3.45f), Vec3(1.55f, 0, 2.55f)})
        EXPECT_EQ(UI::HitTest(Vec2(camera.WorldToScreenPoint(p))), &button) << p.x << "," << p.z;
    // The first two points are 0.05 outside an edge, which together with the points above pins the
    // border down closely.
    for (const Vec3 p : {Vec3(2.55f, 0, 3), Vec3(2, 0, 3.55f), Vec3(0, 0, 0)})
        EXPECT_EQ(UI::HitTest(Vec2(camera.WorldToScreenPoint(p))), nullptr) << p.x << "," << p.z;

    // Dereferenced without a check, so the button must have a screen point here, which needs the
    // event camera set above.
    const Vec2 centre = *UI::ScreenPointOf(button);
    const Vec3 expected = camera.WorldToScreenPoint({2, 0, 3});
    EXPECT_NEAR(centre.x, expected.x, 1e-2f);
    EXPECT_NEAR(centre.y, expected.y, 1e-2f);
    EXPECT_TRUE(Click(runtime, button));
    EXPECT_EQ(clicks, 1);

    // A screen-space canvas draws over world-space ones, so it takes the press first.
    auto& overlayObject = scene.CreateObject("overlay");
    overlayObject.AddComponent<Canvas>();
    auto& blocker = scene.CreateObject("blocker", &overlayObject);
    // Stretched over the whole overlay, so it covers the tile's button wherever the camera shows
    // it.
    blocker.AddComponent<RectTransform>().Stretch();
    Button& overlayButton = blocker.AddComponent<Button>();
    EXPECT_EQ(UI::HitTest(centre), &overlayButton);
}

TEST(UiHits, WidgetsBuiltByScenesAndTemplatesTakePressesAfterSceneChanges) {
    Headless runtime({1080, 1920});
    int menuClicks = 0, gameClicks = 0;
    // The counters are passed by reference and captured by reference again. They live in the test,
    // outside the scenes whose buttons raise them.
    auto buildWithButton = [](Scene& scene, int& clicks) {
        auto& canvasObject = scene.CreateObject("canvas");
        canvasObject.AddComponent<Canvas>();
        auto& buttonObject = scene.CreateObject("button", &canvasObject);
        buttonObject.AddComponent<RectTransform>().sizeDelta = {200, 200};
        buttonObject.AddComponent<Button>().onClick.Subscribe([&clicks] { ++clicks; });
    };
    // Separate counters for the two scenes show which scene's button took a press.
    runtime.RegisterScene("menu", [&](Scene& scene) { buildWithButton(scene, menuClicks); });
    runtime.RegisterScene("main", [&](Scene& scene) { buildWithButton(scene, gameClicks); });

    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    runtime.Tap({540, 960});
    EXPECT_EQ(menuClicks, 1);

    runtime.LoadScene("main");
    runtime.StepFrames(2);
    // Both scenes put their button at the same point, so a menu button left behind could raise
    // `menuClicks` to 2.
    runtime.Tap({540, 960});
    EXPECT_EQ(menuClicks, 1) << "the menu's button went with its scene";
    EXPECT_EQ(gameClicks, 1);
}
