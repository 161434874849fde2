#include "game/management/GameManager.h"

#include "game/management/config/Config.h"

#include <algorithm>

void GameManager::SaveBoard(const std::string& name) {
    Chess::Config::Config::SaveGame(name, level, playerIsWhite, moves);
    std::vector<std::string> names = Chess::Config::Config::GetSavedGameNames();
    // Saved again under a listed name: the game's keys were overwritten, the list stays as it is.
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    names.push_back(name);
    Chess::Config::Config::SetSavedGameNames(names);
}
