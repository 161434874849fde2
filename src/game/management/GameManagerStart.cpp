/*
 * Brings up the game scene. Awake resets the selection and places the chosen board style, then
 * Start fills the history from a saved game or from the initial state and listens for screen
 * changes. Half a second later the scores are drawn and the bot moves if it has the first turn.
 */
#include "game/management/GameManager.h"

#include "chess/BoardCoords.h"
#include "engine/core/Scene.h"
#include "engine/util/Log.h"
#include "game/management/ScreenManager.h"
#include "game/management/config/BoardConfig.h"
#include "game/visual/BoardVisuals.h"

void GameManager::Awake() {
    Init();
}

void GameManager::Init() {
    instance = this;
    audioAllowed = true;
    Chess::BoardCoords::Setup();
    selectedFrom = nullptr;
    if (currentBoardConfig && boardParent)
        Object().GetScene().Instantiate(currentBoardConfig->boardTemplate, boardParent.Get());
    else
        Engine::Log::Error("GameManager: the game scene was started without a "
                           "board style or a board parent");
    Invoke("UpdateScoresUI", 0.5f, [this] { UpdateScoresUI(); });
}

void GameManager::Start() {
    visuals = BoardVisuals::instance;
    if (savedGameData)
        InitSavedBoard();
    else
        InitNewBoard();
    if (ScreenManager::instance)
        ScreenManager::instance->onScreenSizeChanged.Subscribe(
            *this,
            [this](Engine::Vec2i oldSize, Engine::Vec2i newSize) { OnScreenFlipped(oldSize, newSize); });
    Invoke("CheckIfBotStarts", 0.5f, [this] { CheckIfBotStarts(); });
    // With a 3D camera present this ends in 3D either way: from 3D it switches twice, from 2D the
    // first call returns at once.
    SelectDisplayDimension(false);
    SelectDisplayDimension(true);
}

void GameManager::InitNewBoard() {
    states.clear();
    moves.clear();
    currentBoard = initialState();
    states.push_back(initialState());
    if (visuals) visuals->Init(*this);
}

void GameManager::InitSavedBoard() {
    states.clear();
    moves.clear();
    states.push_back(initialState());
    for (const Chess::BoardStatePtr& board : savedGameData->boards) {
        states.push_back(board);
        if (board->lastMove) moves.push_back(*board->lastMove);
    }
    if (visuals) visuals->Init(*this);
    // Dropped once used, or the next Start would resume this game instead of setting up a new
    // board.
    savedGameData.reset();
}
