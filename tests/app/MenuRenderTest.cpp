#include "RenderHarness.h"
#include "app/EngineSource.h"
#include "app/FrameCapture.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/management/MenuManager.h"
#include "game/management/config/Config.h"
#include "game/management/config/GameInProgress.h"
#include "game/ui/LevelOption.h"
#include "game/ui/LoadedBoardUI.h"
#include "game/ui/responsive/MenuUI.h"

#include <cstdlib>
#include <functional>
#include <string>

using namespace Frontend;
using AppTests::Pixel;
using AppTests::Rgb;

namespace {

int Brightness(Rgb p) {
    return p.r + p.g + p.b;
}
bool Amber(Rgb p) {
    return p.r > 200 && p.g > 120 && p.g < 200 && p.b < 80;
}

// The menu as the window shows it, on the virtual steps the screenshots use.
class MenuRender : public testing::Test {
protected:
    int width = 540;
    int height = 960;
    std::unique_ptr<App> app;
    EngineSource* source = nullptr;

    void Start(std::function<void()> prepare = {}) {
        app = AppTests::MakeApp(width, height, [this, prepare] {
            auto s = std::make_unique<EngineSource>("menu", width, height, std::filesystem::path(), prepare);
            source = s.get();
            return s;
        });
        ASSERT_TRUE(app);
        Frames(40); // past the panel, the level list and the saved games
        ASSERT_TRUE(MenuManager::instance && MenuManager::instance->UI());
    }

    Chess::UI::Responsive::MenuUI::UIData& Panel() { return MenuManager::instance->UI()->Data(); }

    Image Frames(int n) { return AppTests::RunFrames(*app, n); }

    static void Keep(const Image& img, const std::string& name) { AppTests::Keep(img, name); }

    // The picture's pixels under a widget, shrunk by `inset` of its size on each side.
    template <typename Visit>
    void ForWidget(const Image& img, const Engine::SceneObject& widget, Visit visit, float inset = 0.1f) {
        const Engine::Canvas* canvas = Engine::RectTransform::RootCanvasOf(widget);
        const Engine::Rect r = Engine::RectTransform::CanvasRectOf(widget);
        const auto a = canvas->ScreenPointOf({r.x + r.width * inset, r.y + r.height * inset});
        const auto b = canvas->ScreenPointOf({r.x + r.width * (1 - inset), r.y + r.height * (1 - inset)});
        ASSERT_TRUE(a && b);
        for (int y = int(a->y); y < int(b->y); ++y)
            for (int x = int(a->x); x < int(b->x); ++x)
                if (x >= 0 && x < width && y >= 0 && y < height) visit(Pixel(img, x, height - 1 - y));
    }
    template <typename Test>
    float Share(const Image& img, const Engine::SceneObject& widget, Test test, float inset = 0.1f) {
        int all = 0, hits = 0;
        ForWidget(
            img, widget, [&](Rgb p) { ++all, hits += test(p); }, inset);
        return all ? float(hits) / float(all) : 0.0f;
    }
    float Spread(const Image& img, const Engine::SceneObject& widget) {
        int lo = 765, hi = 0;
        ForWidget(img, widget, [&](Rgb p) {
            lo = std::min(lo, Brightness(p));
            hi = std::max(hi, Brightness(p));
        });
        return float(hi - lo);
    }
    Engine::Button& Control(const char* name) {
        for (Engine::Button* b :
             MenuManager::instance->UI()->FX()->GetComponentsInChildren<Engine::Button>(true))
            if (b->Object().Name() == name && b->Object().IsActiveInHierarchy()) return *b;
        throw std::invalid_argument(name);
    }
};

// Portrait and landscape: the first screen shows the live board in its window and the amber New game.
TEST_F(MenuRender, TheFirstScreenShowsTheBoardAndItsButtonsInBothOrientations) {
    for (auto size : {std::pair{540, 960}, std::pair{960, 540}}) {
        width = size.first;
        height = size.second;
        SCOPED_TRACE(width);
        Start();
        const Image img = Frames(2);
        Keep(img, width < height ? "menu-portrait" : "menu-landscape");
        EXPECT_GT(Share(img, Control("New game").Object(), Amber), 0.6f);
        EXPECT_LT(Share(img, Control("Load game").Object(), Amber), 0.05f);
        // The board view is no flat ground: board, figures and table.
        Engine::SceneObject* view = Panel().optionsUI->FindChild("Board view");
        ASSERT_TRUE(view);
        EXPECT_GT(Spread(img, *view), 200.0f);
        if (width > height) {
            EXPECT_LT(Engine::RectTransform::CanvasRectOf(*view).x, 1.0f) << "the board on the left";
        }
        app.reset();
    }
}

// The level grid: opened levels show their play mark, locked ones a dimmed padlock.
TEST_F(MenuRender, TheLevelListShowsOpenAndLockedLevels) {
    Start([] {
        Engine::Store::Current().SetInt("Level", 3);
        Engine::Store::Current().SetInt("Old Unlocked", 3);
    });
    Control("New game").Click();
    Control("One player").Click();
    const Image img = Frames(3);
    Keep(img, "menu-levels");
    const auto options = Panel().levelsParent->GetComponentsInChildren<Chess::UI::LevelOption>();
    ASSERT_EQ(options.size(), 8u);
    auto mean = [&](const Chess::UI::LevelOption& option) {
        double sum = 0;
        int n = 0;
        ForWidget(img, option.image->Object(), [&](Rgb p) { sum += Brightness(p), ++n; });
        return n ? sum / n : 0.0;
    };
    for (int open = 0; open < 3; ++open)
        for (int locked = 3; locked < 8; ++locked)
            EXPECT_GT(mean(*options[std::size_t(open)]), mean(*options[std::size_t(locked)]) + 40)
                << open << " against " << locked;
    // The chooser's window shows the board between its arrows.
    Engine::SceneObject* view = Panel()._1PlayerUI->FindChild("Board view");
    ASSERT_TRUE(view);
    EXPECT_GT(Spread(img, *view), 200.0f);
}

// A saved game's row: its small board shows the reached position, a white pawn on e4.
TEST_F(MenuRender, ASavedGameShowsItsPosition) {
    Start([] {
        Chess::Config::Config::SaveGame("Sunday", 2, true, {"e2 e4", "e7 e5"});
        Chess::Config::Config::SetSavedGameNames({"Sunday"});
    });
    Control("Load game").Click();
    const Image img = Frames(3);
    Keep(img, "menu-saved-games");
    const auto entries = Panel().loadedBoardsParent->GetComponentsInChildren<Chess::UI::LoadedBoardUI>();
    ASSERT_EQ(entries.size(), 1u);
    const auto& squares = entries[0]->figuresParent->Children();
    ASSERT_EQ(squares.size(), 64u);
    // e4 holds a pawn: light figure pixels on the square; e3 is bare board.
    auto bright = [&](int x, int y) {
        return Share(
            *&img, *squares[std::size_t(8 * x + y)], [](Rgb p) { return Brightness(p) > 640; }, 0.2f);
    };
    EXPECT_GT(bright(4, 3), 0.1f);
    EXPECT_LT(bright(4, 2), 0.01f);
}

// A game in progress: the Continue card at the foot of the board view names it, and covers no button.
TEST_F(MenuRender, AGameInProgressIsOfferedOnTheFirstScreen) {
    for (auto size : {std::pair{540, 960}, std::pair{960, 540}}) {
        width = size.first;
        height = size.second;
        SCOPED_TRACE(width);
        Start([] { Chess::Config::GameInProgress::Keep(3, true, "Wood", {"e2 e4", "e7 e5", "g1 f3"}); });
        const Image img = Frames(2);
        Keep(img, width < height ? "menu-continue-portrait" : "menu-continue-landscape");
        Engine::Button& card = Control("Continue");
        const auto* line = card.Object().FindChild("Line")->GetComponent<Engine::Text>();
        EXPECT_EQ(line->text, "Level 3 bot \u00b7 Wood \u00b7 3 moves");
        EXPECT_GT(Spread(img, card.Object()), 200.0f) << "its picture and words are drawn";
        const Engine::Rect c = Engine::RectTransform::CanvasRectOf(card.Object());
        for (const char* other : {"New game", "Load game", "Reset progress", "Exit"}) {
            const Engine::Rect o = Engine::RectTransform::CanvasRectOf(Control(other).Object());
            const bool apart = c.x + c.width <= o.x || o.x + o.width <= c.x || c.y + c.height <= o.y ||
                               o.y + o.height <= c.y;
            EXPECT_TRUE(apart) << other;
        }
        app.reset();
    }
}

} // namespace
