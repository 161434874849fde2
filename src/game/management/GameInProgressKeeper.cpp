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
    if (kept && *kept == game->Moves()) return;
    GameInProgress::Keep(GameManager::level, GameManager::playerIsWhite, style->name, game->Moves());
    kept = game->Moves();
    ++saves;
}

void GameInProgressKeeper::Leave() {
    left = true;
    GameInProgress::Forget();
    kept.reset();
    ++saves;
}
