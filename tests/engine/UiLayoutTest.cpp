/*
 * Checks the arithmetic that turns anchors, pivots, sizes and screen dimensions into rectangles.
 * The scale factor and single rects are tested as pure calculations from tables of inputs and
 * expected results, without a scene. The last test then combines them in a real hierarchy,
 * comparing canvas units with pixels on two screen sizes.
 */
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Compares the four numbers separately, so a failure names the one that is off, and allows for
// float rounding.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// `match` picks the side that decides the scale: 0 follows the width, 1 the height, and values
// between them blend the two.
struct ScaleCase {
    Vec2 screen, reference;
    float match, expected;
};

struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // inside a parent at (100, 200) of 1000 x 2000
};

} // namespace

TEST(CanvasScale, ReferenceResolutionMapsOntoTheScreen) {
    const ScaleCase cases[] = {
        {{1080, 1920}, {1080, 1920}, 0, 1},
        {{540, 960}, {1080, 1920}, 0, 0.5f},
        {{540, 960}, {1080, 1920}, 1, 0.5f},
        // A landscape screen: width says 16/9 larger, height says 9/16 smaller.
        {{1920, 1080}, {1080, 1920}, 0, 1920.0f / 1080.0f},
        {{1920, 1080}, {1080, 1920}, 1, 1080.0f / 1920.0f},
        // Half-way blends in log space: twice as wide and half as high cancel out.
        {{2160, 960}, {1080, 1920}, 0.5f, 1},
        {{2160, 1920}, {1080, 1920}, 0.5f, std::sqrt(2.0f)},
        // Out-of-range match clamps; no reference means one unit per pixel.
        {{540, 960}, {1080, 1920}, 7, 0.5f},
        {{540, 960}, {0, 0}, 0, 1},
        {{0, 0}, {1080, 1920}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        // For the wide screen of half height the two ratios are 2 and 0.5. Blending their
        // logarithms gives 1, where a plain average would give 1.25. An empty screen falls back to
        // 1, as a zero ratio has no finite logarithm.
        EXPECT_NEAR(Canvas::ScaleFactor(c.screen, c.reference, c.match), c.expected, 1e-5f);
    }
}

TEST(RectLayout, AnchorsPivotPositionAndSizePlaceTheRect) {
    // For "centred, moved" the anchor point is (600, 1200), the position moves it to (550, 1230),
    // and taking off half the size gives (450, 1180). With anchors apart, the size is added to the
    // distance between them: 1000 - 40 leaves 960. The last row keeps its left edge because its
    // pivot is at the left, so all the growth goes to the right.
    const LayoutCase cases[] = {
        {"centred, fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {500, 1150, 200, 100}},
        {"centred, moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-50, 30},
         {200, 100},
         {450, 1180, 200, 100}},
        {"top right corner by its own top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {300, 80},
         {790, 2100, 300, 80}},
        {"bottom left by its own bottom left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {105, 205, 10, 10}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 1000, 2000}},
        {"stretched, 20 narrower each side",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {120, 220, 960, 1960}},
        {"lower half, full width", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 1000, 1000}},
        {"pivot shifts a stretched rect's growth",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {100, 0},
         {100, 200, 1100, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform rt;
        // Set takes the size before the position, while the table lists the position first.
        // Swapping them would still compile, as both are Vec2.
        rt.Set(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
        ExpectRect(rt.RectIn({100, 200, 1000, 2000}), c.expected);
    }
}

TEST(RectLayout, OffsetsAreTheSameLayoutToldByCorners) {
    RectTransform rt;
    rt.anchorMin = {0.2f, 0.1f};
    rt.anchorMax = {0.8f, 0.4f};
    rt.pivot = {0.25f, 0.75f};
    rt.SetOffsetMin({10, 20});
    // On the 1000 x 1000 parent below, the left edge is 200 + 10 and the right edge 800 - 30,
    // which gives x 210 and width 560. Vertically, 100 + 20 and 400 - 5 give y 120 and height 275.
    rt.SetOffsetMax({-30, -5});
    // Read back after both were set, to show that moving the upper corner leaves the lower one in
    // place.
    EXPECT_NEAR(rt.OffsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rt.OffsetMin().y, 20, 1e-4f);
    EXPECT_NEAR(rt.OffsetMax().x, -30, 1e-4f);
    EXPECT_NEAR(rt.OffsetMax().y, -5, 1e-4f);
    // Parent 0..1000 x 0..1000: corners at anchors plus offsets, whatever the pivot.
    ExpectRect(rt.RectIn({0, 0, 1000, 1000}), {210, 120, 560, 275});

    // Both arguments are insets measured inwards, unlike the upper offset, where inwards is
    // negative. The width is 100 - 5 - 7 = 88 and the height 100 - 6 - 8 = 86.
    rt.Stretch({5, 6}, {7, 8});
    ExpectRect(rt.RectIn({0, 0, 100, 100}), {5, 6, 88, 86});
}

TEST(RectLayout, NestedRectsFollowTheirParentsAndScaleWithTheScreen) {
    // Both screens have the same proportions, so the canvas is 1080 x 1920 units on either. A
    // different shape would change its height in units.
    for (const Vec2i screen : {Vec2i{1080, 1920}, Vec2i{540, 960}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        Headless runtime(screen);
        Scene& scene = runtime.GetScene();
        auto& canvasObject = scene.CreateObject("canvas");
        canvasObject.AddComponent<Canvas>();
        auto& panel = scene.CreateObject("panel", &canvasObject);
        auto& panelRect = panel.AddComponent<RectTransform>().Set({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0});
        // A plain object in between fills its parent.
        auto& group = scene.CreateObject("group", &panel);
        auto& button = scene.CreateObject("button", &group);
        // Held by its own top right corner in the parent's top right: 1080 - 200 gives x 880 and
        // 960 - 100 gives y 860.
        auto& buttonRect = button.AddComponent<RectTransform>().Set({1, 1}, {1, 1}, {1, 1}, {200, 100});

        // Canvas units do not change with the screen; pixels do.
        ExpectRect(panelRect.CanvasRect(), {0, 0, 1080, 960});
        ExpectRect(RectTransform::CanvasRectOf(group), {0, 0, 1080, 960});
        ExpectRect(buttonRect.CanvasRect(), {880, 860, 200, 100});
        const float scale = float(screen.x) / 1080.0f;
        const auto pixels = UI::ScreenRectOf(buttonRect);
        // Asserted because the value is dereferenced on the next line.
        ASSERT_TRUE(pixels);
        ExpectRect(*pixels, {880 * scale, 860 * scale, 200 * scale, 100 * scale});
        // The point is the centre of the rect: 880 plus half of 200.
        EXPECT_NEAR(UI::ScreenPointOf(buttonRect)->x, 980 * scale, 1e-3f);

        auto& loose = scene.CreateObject("not under a canvas");
        // Without a canvas above it there is no scale to convert with, so the result is empty.
        EXPECT_FALSE(UI::ScreenPointOf(loose.AddComponent<RectTransform>()));
    }
}
