#include "game/management/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/management/BotLevels.h"
#include "game/management/GameInProgressKeeper.h"
#include "game/management/LoadManager.h"
#include "game/management/MenuManager.h"

#include <string>

void GameManager::GameOver() {
    const Chess::BoardState& board = *currentBoard;
    const bool decisive = board.isCheck || board.CanMakeMove();
    const bool playerWon = decisive && board.lastMoveByWhite == playerIsWhite;
    GameUIData* data = Data();
    Engine::Text* text = data ? data->gameOverText.Get() : nullptr;
    Engine::AudioClipPtr sound;
    if (decisive && board.lastMoveByWhite) {
        if (text) {
            text->text = "White Won!";
            text->color = Engine::Rgba{1, 1, 1, 1};
        }
        ++whiteScore;
        sound = playerIsWhite ? winSound : loseSound;
    } else if (decisive) {
        if (text) {
            text->text = "Black Won!";
            text->color = Engine::Rgba{0, 0, 0, 1};
        }
        ++blackScore;
        sound = !playerIsWhite ? winSound : loseSound;
    } else {
        if (text) {
            text->text = "Draw!";
            text->color = drawColor;
        }
        sound = drawSound;
    }
    PlaySound(sound);
    if (playerWon) {
        Engine::Store& store = Engine::Store::Current();
        if (store.GetInt("Level", 1) == level) {
            store.SetInt("Level", level + 1);
            // An unlocked level must not wait for the store's next idle moment: the game may be killed.
            store.Save();
            // "Level" counts past the last bot, but a control that leads nowhere is not offered.
            if (HasBotLevel(level + 1) && data && data->nextLevelUI) data->nextLevelUI->SetActive(true);
        }
    }
    UpdateScoresUI();
    if (data && data->gameOverUI) data->gameOverUI->SetActive(true);
    UnSelect(false);
}

void GameManager::UpdateScoresUI() {
    GameUIData* data = Data();
    if (!data) return;
    if (data->whiteScoreText) data->whiteScoreText->text = std::to_string(whiteScore);
    if (data->blackScoreText) data->blackScoreText->text = std::to_string(blackScore);
}

void GameManager::ResetBoard() {
    if (!(IsPlayerTurn() || IsGameOver()) || moves.empty()) return;
    UnSelect(false);
    if (GameUIData* data = Data(); data && data->gameOverUI) data->gameOverUI->SetActive(false);
    states.clear();
    moves.clear();
    currentBoard = initialState();
    PushBoard(initialState());
    Invoke("CheckIfBotStarts", 0.5f, [this] { CheckIfBotStarts(); });
}

void GameManager::Undo(int amount) {
    if (amount >= int(moves.size())) {
        ResetBoard();
        return;
    }
    for (int i = 0; i < amount; ++i) {
        states.pop_back();
        moves.pop_back();
    }
    currentBoard = states.back();
    RenderBoard(currentBoard);
    // Taken back into a game that goes on: its result no longer stands.
    if (!IsGameOver())
        if (GameUIData* data = Data(); data && data->gameOverUI) data->gameOverUI->SetActive(false);
}

void GameManager::Undo() {
    if (!IsPlayerTurn()) return;
    UnSelect(false);
    Undo(2);
}

void GameManager::GoToMenu() {
    if (keeper) keeper->Leave();
    if (AdsManager) AdsManager->ShowAd();
    Engine::Time::SetTimeScale(1.0f);
    if (LoadManager::instance) LoadManager::instance->DisableUI();
    if (GetRuntime().HasScene(menuSceneName))
        Engine::SceneManager::LoadScene(menuSceneName);
    else
        ReplayWithoutMenu();
}

// Until the game has a menu scene, leaving for it starts the same game afresh, as the menu would.
void GameManager::ReplayWithoutMenu() {
    const std::string scene = Engine::SceneManager::ActiveSceneName();
    if (bot) {
        MenuManager::Play(level, playerIsWhite, scene);
    } else if (currentBoardConfig) {
        Init2PlayerGame(*currentBoardConfig);
        MenuManager::LoadScene(scene);
    }
}

void GameManager::NextLevel(bool asWhite) {
    if (AdsManager) AdsManager->ShowAd();
    Engine::Time::SetTimeScale(1.0f);
    // Hidden before the next game starts, so that the old panel cannot be pressed again meanwhile; a level
    // without a bot leaves the scene as it was.
    if (HasBotLevel(level + 1) && LoadManager::instance) LoadManager::instance->DisableUI();
    MenuManager::Play(level + 1, asWhite, Engine::SceneManager::ActiveSceneName());
}

void GameManager::ToggleAudio() {
    audioAllowed = !audioAllowed;
    if (GameUIData* data = Data(); data && data->audioAllowedImage)
        data->audioAllowedImage->sprite = audioAllowed ? audioEnabledSprite : audioDisabledSprite;
}

void GameManager::Exit() {
    Engine::Application::Quit();
}
