/*
 * Measures the game panel in each of its four screen sizes: controls must be large enough, far
 * enough apart, on the screen and clear of the board. The fixture makes all variants through a
 * loader, Show brings up the one for a size, and the helpers turn buttons, bands and the board
 * itself into screen rectangles that can be compared. The board is projected through a probe
 * camera set up from the variant's own data, so a change to a camera spot or field of view is
 * tested against the layout too. Each pass switches its variant off before the next one.
 */
#include "PanelChecks.h"
#include "content/game/GamePanels.h"
#include "content/game/GamePanelsCameras.h"
#include "engine/headless/Headless.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/util/Rotation.h"
#include "game/management/LoadManager.h"
#include "game/ui/responsive/GameUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Chess::UI::Responsive::GameUI;
using Engine::Rect;
using Engine::Vec2i;
using Engine::Vec3;

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " +
           std::to_string(int(r.width)) + " x " + std::to_string(int(r.height)) + ")";
}

// The space between two rectangles: negative when they overlap.
float Gap(const Rect& a, const Rect& b) {
    // On each axis one of the two differences is the space between them: 0..10 and 15..25 give
    // max(-25, 5) = 5. Only when both axes overlap are dx and dy both negative, so the larger one
    // decides.
    const float dx = std::max(a.x - (b.x + b.width), b.x - (a.x + a.width));
    const float dy = std::max(a.y - (b.y + b.height), b.y - (a.y + a.height));
    return std::max(dx, dy);
}

// The screen less the panel's bands: what is left for the board. A band that spans the screen's
// height takes a side, one that spans its width takes the top or the bottom.
Rect SpaceBetweenBands(GameUI& ui, Vec2i screen) {
    // Starts as the whole screen, and each band moves one edge inwards. On a 1080 x 1920 screen, a
    // full-width band from 0 to 300 lifts the bottom to 300 and leaves a height of 1620.
    float left = 0, right = float(screen.x), bottom = 0, top = float(screen.y);
    for (Engine::Graphic* g : ui.FX()->GetComponentsInChildren<Engine::Graphic>()) {
        // Bands are recognised by their object's name, so a band named otherwise would be left out
        // of the sum.
        if (g->Object().Name().rfind("Band", 0) != 0) continue;
        const Rect r = *Engine::UI::ScreenRectOf(*g);
        // One pixel of tolerance, so that a band rounded slightly short still counts as spanning
        // the screen.
        if (r.height >= screen.y - 1.0f) {
            if (r.Center().x < screen.x * 0.5f)
                left = std::max(left, r.x + r.width);
            else
                right = std::min(right, r.x);
        } else if (r.width >= screen.x - 1.0f) {
            if (r.Center().y < screen.y * 0.5f)
                bottom = std::max(bottom, r.y + r.height);
            else
                top = std::min(top, r.y);
        }
    }
    return {left, bottom, right - left, top - bottom};
}

// Half a pixel of slack keeps rounding at the screen's edge from failing a control that touches
// it.
bool Inside(const Rect& inner, Vec2i screen) {
    const float slack = 0.5f;
    return inner.x >= -slack && inner.y >= -slack && inner.x + inner.width <= float(screen.x) + slack &&
           inner.y + inner.height <= float(screen.y) + slack;
}

// Every variant made by a loader, as the game makes them.
class PanelLayout : public testing::Test {
protected:
    PanelLayout() { loader = &MakeGameLoader(runtime.GetScene()); }

    // The loader returns the closest variant, which may be one of another size; the check stops a
    // test from measuring the wrong layout. A frame runs before returning so that the rectangles
    // are read after the variant has come up. The caller switches the variant off when done.
    GameUI& Show(Vec2i size) {
        runtime.SetScreenSize(size);
        GameUI* ui = loader->GetClosestGameUI(size);
        if (!ui || ui->Size() != size) throw std::logic_error("no variant of that size");
        ui->OnActivated(nullptr);
        runtime.StepFrames(1);
        return *ui;
    }

    // The result has the order of the buttons, so that index i names the same control in both
    // lists.
    static std::vector<Rect> ScreenRects(const std::vector<Engine::Button*>& buttons) {
        std::vector<Rect> rects;
        for (const Engine::Button* b : buttons) rects.push_back(*Engine::UI::ScreenRectOf(*b));
        return rects;
    }
    // Buttons of closed cards are not among them, so a card must be switched on before its
    // controls are asked for. With under set, only the buttons below that object count.
    std::vector<Engine::Button*> ShownButtons(GameUI& ui, const Engine::SceneObject* under = nullptr) {
        std::vector<Engine::Button*> shown;
        for (Engine::Button* b : ui.FX()->GetComponentsInChildren<Engine::Button>())
            if (!under || b->Object().IsChildOf(*under)) shown.push_back(b);
        return shown;
    }

    // Where the board with its captured rows shows through a camera: the box round its corners.
    Rect BoardOnScreen(const Engine::Camera& camera) {
        const Content::BoardViewBox box = Content::GameBoardViewBox();
        // Reversed extremes, so that the first corner replaces both.
        Engine::Vec2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose max or min on each axis, which gives all eight corners: i
            // = 5 is max x, min y, max z.
            const Vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                              (i & 4) ? box.max.z : box.min.z};
            const Vec3 p = camera.WorldToScreenPoint(corner);
            lo = glm::min(lo, Engine::Vec2(p));
            hi = glm::max(hi, Engine::Vec2(p));
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // The four views a game shows: 3D and 2D, from White's and from Black's side.
    std::vector<std::pair<std::string, Rect>> BoardViews(GameUI& ui) {
        // One camera serves all four views in turn, and is destroyed at once at the end so that it
        // does not stay in the scene between calls.
        auto& object = runtime.GetScene().CreateObject("Probe camera");
        auto& camera = object.AddComponent<Engine::Camera>();
        std::vector<std::pair<std::string, Rect>> views;
        camera.fieldOfView = ui.Data().cam3DFieldOfView;
        for (bool white : {true, false}) {
            const Engine::SceneObject& spot =
                white ? *ui.Data().whitesCameraSpot : *ui.Data().blacksCameraSpot;
            object.SetPosition(spot.Position());
            object.SetRotation(spot.Rotation());
            views.emplace_back(white ? "3D White" : "3D Black", BoardOnScreen(camera));
        }
        camera.orthographic = true;
        object.SetPosition({0, Content::Camera2DHeight, 0});
        // The orthographic size is half the height of the view. The tangent of half the angle,
        // times the camera's height, gives what a perspective camera up there would see at ground
        // level; dividing by 360 halves the angle and turns it into radians in one step. An angle
        // of 60 degrees gives 0.577 times the height.
        camera.orthographicSize = Content::Camera2DHeight *
                                  std::tan(ui.Data().cam2DFieldOfView * std::numbers::pi_v<float> / 360.0f);
        for (bool white : {true, false}) {
            // A pitch of 90 degrees looks straight down; the turn of 90 either way puts White's or
            // Black's side at the bottom.
            object.SetRotation(Engine::Rotation::Euler(90.0f, 0.0f, white ? 90.0f : -90.0f));
            views.emplace_back(white ? "2D White" : "2D Black", BoardOnScreen(camera));
        }
        runtime.GetScene().DestroyNow(object);
        return views;
    }

    Engine::Headless runtime;
    // Borrowed: the loader is a component in the runtime's scene.
    LoadManager* loader = nullptr;
};

// Show throws for a size that has no variant, so this list has to match the sizes of the panel
// templates.
const Vec2i variantSizes[] = {{1080, 1920}, {1920, 1080}, {1536, 2048}, {2048, 1536}};

TEST_F(PanelLayout, PlayControlsAreLargeApartOnScreenAndOffTheBoard) {
    for (Vec2i size : variantSizes) {
        SCOPED_TRACE(testing::PrintToString(size));
        GameUI& ui = Show(size);
        const std::vector<Engine::Button*> buttons = ShownButtons(ui);
        ASSERT_EQ(buttons.size(), 7u) << "menu, quit, undo, 2D/3D, sound, save and restart";
        const std::vector<Rect> rects = ScreenRects(buttons);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const std::string name = buttons[i]->Object().Name();
            EXPECT_GE(rects[i].width, Content::MinimumTarget) << name;
            EXPECT_GE(rects[i].height, Content::MinimumTarget) << name;
            EXPECT_TRUE(Inside(rects[i], size)) << name << " " << Describe(rects[i]);
            // Starting at i + 1 compares each pair once and no button with itself.
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_GE(Gap(rects[i], rects[j]), Content::MinimumGap)
                    << name << " and " << buttons[j]->Object().Name();
        }
        // Nothing that takes a press may lie over the board in any of its views.
        for (const auto& [view, board] : BoardViews(ui)) {
            EXPECT_TRUE(Inside(board, size)) << view << " " << Describe(board);
            const Rect space = SpaceBetweenBands(ui, size);
            // The tighter direction counts: a board of 900 x 1000 in a space of 1000 x 1600 fills
            // 0.9 of the width and passes, although it fills only 0.63 of the height.
            EXPECT_GT(std::max(board.width / space.width, board.height / space.height), 0.85f)
                << view << ": the board fills its space " << Describe(board) << " of " << Describe(space);
            for (Engine::Graphic* g : ui.FX()->GetComponentsInChildren<Engine::Graphic>()) {
                // Graphics that let presses through may overlap the board.
                if (!g->raycastTarget) continue;
                const Rect r = *Engine::UI::ScreenRectOf(*g);
                // Half a pixel: a band may end exactly where the board begins.
                EXPECT_GE(Gap(r, board), -0.5f) << view << ": " << g->Object().Name() << " " << Describe(r)
                                                << " lies over the board " << Describe(board);
            }
        }
        ui.FX()->SetActive(false);
    }
}

TEST_F(PanelLayout, CardsAndTheirButtonsFitTheScreen) {
    for (Vec2i size : variantSizes) {
        SCOPED_TRACE(testing::PrintToString(size));
        GameUI& ui = Show(size);
        // The result card: play again and the next level as White or as Black; the save dialog: cancel
        // and save.
        const std::pair<Engine::SceneObject*, std::size_t> cards[] = {{ui.Data().gameOverUI.Get(), 3u},
                                                                      {ui.Data().saveUI.Get(), 2u}};
        for (const auto& [card, controls] : cards) {
            card->SetActive(true);
            // The next-level buttons are switched on separately from the card; without this the
            // count of three would not be reached.
            if (card == ui.Data().gameOverUI.Get()) ui.Data().nextLevelUI->SetActive(true);
            const std::vector<Engine::Button*> buttons = ShownButtons(ui, card);
            ASSERT_EQ(buttons.size(), controls) << card->Name();
            const std::vector<Rect> rects = ScreenRects(buttons);
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const std::string name = buttons[i]->Object().Name();
                // Taking the smaller side checks width and height at once.
                EXPECT_GE(std::min(rects[i].width, rects[i].height), Content::MinimumTarget) << name;
                EXPECT_TRUE(Inside(rects[i], size)) << name << " " << Describe(rects[i]);
                for (std::size_t j = i + 1; j < rects.size(); ++j)
                    EXPECT_GE(Gap(rects[i], rects[j]), Content::MinimumGap)
                        << name << " and " << buttons[j]->Object().Name();
            }
            card->SetActive(false);
        }
        // The text is not a button, so the loop above does not measure it.
        EXPECT_GE(Engine::UI::ScreenRectOf(*ui.Data().saveText)->height, Content::MinimumTarget);
        ui.FX()->SetActive(false);
    }
}

TEST_F(PanelLayout, NoTextIsSmallerThanTheLeast) {
    // Passing true takes in inactive objects, so hidden variants and closed cards are checked
    // without being shown. Font sizes are read as set, which needs no screen size.
    for (GameUI* ui : runtime.GetScene().FindComponents<GameUI>(true))
        for (const Engine::Text* text : ui->FX()->GetComponentsInChildren<Engine::Text>(true))
            EXPECT_GE(text->fontSize, Content::MinimumTextSize)
                << ui->Object().Name() << " " << text->Object().Name();
}

TEST_F(PanelLayout, ThePanelTakesPressesOnItsBandsButNotOverTheBoard) {
    for (Vec2i size : variantSizes) {
        SCOPED_TRACE(testing::PrintToString(size));
        GameUI& ui = Show(size);
        // The first view is the 3D one from White's side.
        const Rect board = BoardViews(ui)[0].second;
        runtime.Tap(board.Center());
        EXPECT_FALSE(Engine::UI::PressTakenThisFrame()) << "a press on the board is the board's";
        // Between two controls, on the band behind them.
        const std::vector<Rect> rects = ScreenRects(ShownButtons(ui));
        const Rect undo =
            *Engine::UI::ScreenRectOf(*ui.FX()->FindChild("Undo")->GetComponent<Engine::Button>());
        const Rect view =
            *Engine::UI::ScreenRectOf(*ui.FX()->FindChild("View")->GetComponent<Engine::Button>());
        // The midpoint of the two centres: controls centred at (100, 50) and (300, 50) are tapped
        // at (200, 50). Undo and View must stay neighbours on one band for this to hit the band
        // and not another control.
        runtime.Tap((undo.Center() + view.Center()) * 0.5f);
        EXPECT_TRUE(Engine::UI::PressTakenThisFrame()) << "a press between controls is the panel's";
        ui.FX()->SetActive(false);
    }
}

} // namespace
