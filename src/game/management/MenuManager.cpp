#include "game/management/MenuManager.h"

#include "chess/ai/BotSelector.h"
#include "engine/core/SceneManager.h"
#include "engine/util/Log.h"
#include "game/management/GameManager.h"

#include <string>

std::string MenuManager::scr;

const Chess::Config::BoardConfig* MenuManager::BoardConfig() {
    return GameManager::CurrentBoardConfig();
}

void MenuManager::Play(int level, bool playerIsWhite, const std::string& gameSceneName) {
    if (!Chess::AI::BotSelector::Select(level)) {
        Engine::Log::Error("No bot for level " + std::to_string(level) + ", eh");
        return;
    }
    const Chess::Config::BoardConfig* style = BoardConfig();
    if (!style) {
        Engine::Log::Error("No board style to start level " + std::to_string(level) + " with");
        return;
    }
    GameManager::Init1PlayerGame(*style, playerIsWhite, level);
    LoadScene(gameSceneName);
}

// From the game scene the load is at once; the menu's loading overlay and its one-second wait come with the
// menu.
void MenuManager::LoadScene(const std::string& sceneName) {
    scr = sceneName;
    Engine::SceneManager::LoadScene(scr);
}
