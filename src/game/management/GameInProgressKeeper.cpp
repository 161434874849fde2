#include "game/management/GameInProgressKeeper.h"

#include "game/management/GameManager.h"
#include "game/management/config/BoardConfig.h"
#include "game/management/config/GameInProgress.h"

using Chess::Config::GameInProgress;

void GameInProgressKeeper::Update() {
    const GameManager* game = GameManager::instance.Get();
    const Chess::Config::BoardConfig* style = GameManager::CurrentBoardConfig();
    if (left || !game || !style || game->States().empty()) return;
    if (game->IsGameOver()) {
        // Nothing to come back to; an undo that takes the end back keeps the game again.
        if (kept) {
            GameInProgress::Forget();
            kept.reset();
            ++saves;
        }
        return;
    }
    // Every move, undo and restart leaves another last position or another count; asked each frame.
    const Position now{game->States().size(), game->States().back().get()};
    if (kept == now) return;
    GameInProgress::Keep(GameManager::level, GameManager::playerIsWhite, style->name, game->Moves());
    kept = now;
    ++saves;
}

void GameInProgressKeeper::Leave() {
    left = true;
    GameInProgress::Forget();
    kept.reset();
    ++saves;
}
