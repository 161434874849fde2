/*
 * Plays the start of a two-player game by clicking in the window, closes it, opens the menu on the
 * same store and checks that Continue brings the position back. Squares are clicked through the
 * camera: a point at the tile is projected to the screen, and a ray cast back from there must meet
 * that same tile. After each click or event some frames are run, because the game only reacts
 * while frames pass.
 */
#include "RenderHarness.h"
#include "app/EngineSource.h"
#include "content/game/GameStart.h"
#include "engine/headless/TempFolder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/management/GameManager.h"
#include "game/management/MenuManager.h"
#include "game/ui/responsive/MenuUI.h"
#include "game/visual/BoardVisuals.h"
#include "game/visual/TileVisual.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Frontend;

namespace {

constexpr int W = 540, H = 960;

void Click(Engine::Vec2 point) {
    AppTests::Click(point, H);
}

// Where a player sees the square from the camera on view: the first of a few points over the square
// and up its figure whose nearest hit is that square's tile.
std::optional<Engine::Vec2> SquareOnScreen(const std::string& square) {
    TileVisual* tile = BoardVisuals::instance->TileAt(square);
    const Engine::Camera* camera = GameManager::instance->CurrentCamera();
    if (!tile || !camera) return std::nullopt;
    // Up to 36 points are tried, 4 heights by 3 by 3 offsets, beginning at the tile's own
    // position; the others serve when something nearer covers that point.
    for (float height : {0.0f, 0.4f, 0.8f, 1.2f})
        for (float dx : {0.0f, -0.3f, 0.3f})
            for (float dz : {0.0f, -0.3f, 0.3f}) {
                const Engine::Vec3 s =
                    camera->WorldToScreenPoint(tile->Object().Position() + Engine::Vec3(dx, height, dz));
                const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(s), 1000,
                                                          GameManager::instance->tilesLayer);
                // The object that was hit may be a child of the tile, so the tile is looked up
                // through the parents.
                if (hit && hit->object && hit->object->GetComponentInParent<TileVisual>() == tile)
                    return Engine::Vec2(s.x, s.y);
            }
    // No point reached the tile; the test asserts on this and names the square.
    return std::nullopt;
}

std::unique_ptr<App> Open(const std::filesystem::path& store, const std::string& scene,
                          std::function<void()> prepare = {}) {
    return AppTests::MakeApp(W, H,
                             [&] { return std::make_unique<EngineSource>(scene, W, H, store, prepare); });
}

// In the window: three moves, the window's close button, a new start, Continue, and the board is
// where it was.
TEST(ContinueInTheWindow, ThreeMovesThenTheCloseButtonThenContinue) {
    Engine::TempFolder folder{"chess3d-continue"};
    const std::filesystem::path store = folder.Path() / "store.sqlite";
    const std::vector<std::string> moves{"e2 e4", "e7 e5", "g1 f3"};
    {
        auto app = Open(store, "main", [] {
            Content::GameStart twoPlayers;
            twoPlayers.twoPlayers = true;
            ASSERT_EQ(Content::StartGame(twoPlayers), "");
        });
        ASSERT_TRUE(app);
        AppTests::RunFrames(*app, 40); // past the first panel
        for (const std::string& move : moves) {
            // A move such as "e2 e4" is two clicks: characters 0 and 1 name the square to leave, 3
            // and 4 the one to reach.
            for (const std::string square : {move.substr(0, 2), move.substr(3, 2)}) {
                const auto point = SquareOnScreen(square);
                ASSERT_TRUE(point) << square;
                Click(*point);
                AppTests::RunFrames(*app, 2);
            }
            AppTests::RunFrames(*app, 40); // the view turns to the side to move
        }
        ASSERT_EQ(GameManager::instance->Moves(), moves);
        // The close button is sent as a window event and not as SDL_QUIT, so it is the handling of
        // that event that must set QuitRequested.
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&close);
        AppTests::RunFrames(*app, 1);
        ASSERT_TRUE(app->QuitRequested());
    }
    // The block above has ended, so the first app is destroyed before the same store is opened
    // again.
    auto app = Open(store, "menu");
    ASSERT_TRUE(app);
    AppTests::RunFrames(*app, 60);
    ASSERT_TRUE(MenuManager::instance && MenuManager::instance->UI());
    Engine::Button* resume = nullptr;
    for (Engine::Button* b : MenuManager::instance->UI()->FX()->GetComponentsInChildren<Engine::Button>())
        if (b->Object().Name() == "Continue") resume = b;
    ASSERT_NE(resume, nullptr) << "the menu offers the game";
    // The button is clicked where it lies on the screen, so the click takes the same way as a
    // player's.
    const auto point = Engine::UI::ScreenPointOf(*resume);
    ASSERT_TRUE(point);
    Click(*point);
    AppTests::RunFrames(*app, 90); // the menu's second of loading, then the game
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->Moves(), moves);
    EXPECT_EQ(BoardVisuals::instance->TileAt("f3")->Figure(), Chess::Figure::HorseWhite);
    EXPECT_EQ(BoardVisuals::instance->TileAt("e5")->Figure(), Chess::Figure::PawnBlack);
}

} // namespace
