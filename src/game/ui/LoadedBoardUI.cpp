/*
 * Fills one saved-game entry with its captions and a small board of 64 square widgets. Init copies
 * the game and remembers the menu, which DrawBoard needs for the square template and the buttons
 * need to act. The buttons identify the game to the menu by its name.
 */
#include "game/ui/LoadedBoardUI.h"

#include "chess/InitialPosition.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/management/MenuManager.h"
#include "game/management/config/BoardConfig.h"

namespace Chess::UI {

const std::string& LoadedBoardUI::Name() const {
    // Static, so that the returned reference stays valid when there is no game.
    static const std::string none;
    return game ? game->name : none;
}

void LoadedBoardUI::Init(const Chess::Config::SavedGameData& savedGame, MenuManager& menu) {
    // The entry holds its own copy, so the caller's game need not outlive this call. Call Init
    // once per entry: DrawBoard adds its squares without clearing earlier ones.
    game = savedGame;
    manager = &menu;
    if (nameText) nameText->text = game->name;
    if (opponentText) opponentText->text = OpponentCaption(*game);
    if (movesText) movesText->text = MovesCaption(*game);
    DrawBoard();
}

std::string LoadedBoardUI::OpponentCaption(const Chess::Config::SavedGameData& game) {
    if (game.botLevel == -1) return "Two players";
    return "Level " + std::to_string(game.botLevel) + ", as " + (game.playerIsWhite ? "White" : "Black");
}

std::string LoadedBoardUI::MovesCaption(const Chess::Config::SavedGameData& game) {
    const std::size_t n = game.moves.size();
    return n == 1 ? "1 move" : std::to_string(n) + " moves";
}

// The squares show the reached position from the player's side (White's in a two-player game), each
// figure as the chosen style's flat picture; an empty square shows nothing over the board behind.
void LoadedBoardUI::DrawBoard() {
    if (!figuresParent) figuresParent = &Object();
    if (!manager || !game || !manager->loadedBoardTileTemplate) return;
    // A game saved before its first move has no boards, and back() on an empty list is undefined.
    const Chess::BoardState& position = game->boards.empty() ? *Chess::InitialState() : *game->boards.back();
    const Chess::Config::BoardConfig* style = MenuManager::BoardConfig();
    const bool flipped = game->botLevel != -1 && !game->playerIsWhite;
    Engine::Scene& scene = Object().GetScene();
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            Engine::SceneObject& square =
                scene.Instantiate(manager->loadedBoardTileTemplate, figuresParent.Get());
            // Both axes are turned, which rotates the board by half a turn: for Black, square (0,
            // 0) is drawn at column 7, row 7.
            const int column = flipped ? 7 - x : x, row = flipped ? 7 - y : y;
            auto* rect = square.GetComponent<Engine::RectTransform>();
            if (!rect) rect = &square.AddComponent<Engine::RectTransform>();
            // Anchors in eighths of the parent with no extra size let the squares scale with it;
            // column 7 spans 0.875 to 1.
            rect->Set({float(column) / 8, float(row) / 8}, {float(column + 1) / 8, float(row + 1) / 8},
                      {0.5f, 0.5f}, {0, 0});
            auto* image = square.GetComponent<Engine::Image>();
            if (!image) continue;
            const Chess::Figure figure = position.At(x, y);
            // Without a chosen style there is no picture either, so the squares are all switched
            // off below.
            Engine::TexturePtr picture = figure != Chess::Figure::Empty && style
                                             ? style->figuresFX[std::size_t(figure)].sprite2D
                                             : nullptr;
            image->sprite = picture;
            image->SetEnabled(picture != nullptr);
        }
}

void LoadedBoardUI::OnSelect() {
    if (manager && game) manager->PlayOldLoad(game->name);
}

void LoadedBoardUI::OnDelete() {
    if (manager && game) manager->RemoveLoadedBoard(game->name);
    // The entry goes away even when there is no menu or game to remove.
    Object().GetScene().Destroy(Object());
}

} // namespace Chess::UI
