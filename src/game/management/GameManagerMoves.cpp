/*
 * Carries out a move and shows its result. MakeMove takes the next position from the player's taps
 * or from the bot, adds it to the history, draws it, then either ends the game or plays a sound
 * and gives the bot its turn.
 */
#include "game/management/GameManager.h"

#include "game/visual/BoardVisuals.h"

void GameManager::MakeMove(Chess::BoardStatePtr nextState) {
    nextState->InitPossibleMoves();
    // StopBotSoonRoutine compares this counter with the value it saw at its start, so a move made
    // in time keeps the bot's turn from being stopped.
    ++moveNumber;
    UnSelect(false);
    PushBoard(nextState);
    if (!nextState->CanMakeMove()) {
        GameOver();
        return;
    }
    PlaySound(MoveSound(*nextState));
    SnapCameras();
    if (bot && nextState->lastMoveByWhite == playerIsWhite) MakeBotMove();
}

// The first match wins: a capture that also gives check plays checkSound, not killSound.
const Engine::AudioClipPtr& GameManager::MoveSound(const Chess::BoardState& state) const {
    if (state.justAscendedPawn) return pawnAscensionSound;
    if (state.isCheck) return checkSound;
    if (state.justCastled) return castlingSound;
    if (state.justKilledAFigure) return killSound;
    return moveSound;
}

void GameManager::PushBoard(Chess::BoardStatePtr board) {
    currentBoard = board;
    states.push_back(board);
    if (board->lastMove) moves.push_back(*board->lastMove);
    RenderBoard(board);
}

void GameManager::RenderBoard(const Chess::BoardStatePtr& board) {
    board->InitPossibleMoves();
    if (visuals) visuals->DrawBoard(board);
    SnapCameras();
}

void GameManager::PlaySound(const Engine::AudioClipPtr& sound) {
    if (!audioAllowed) return;
    Engine::AudioSource* source = CurrentAudioSource();
    if (!source) return;
    source->clip = sound;
    source->Play();
}
