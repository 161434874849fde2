#pragma once

#include "game/management/config/GameRecord.h"
#include "game/management/config/SavedGameData.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Store;
}

namespace Chess::Config {

// Saved games and their name list in the key-value store. Every operation that writes ends with one
// save of the store, so a kill between two operations never leaves half of one.
class Config {
public:
    Config() = delete;

    // Longer than any game played by hand; a count beyond it is damage, not a game.
    static constexpr int MaxMovesCount = GameRecord::MaxMovesCount;
    // More names than a player would ever keep; a longer list is damage.
    static constexpr int MaxSavedGames = 10000;

    static void ClearSavedGameNames();
    static void SetSavedGameNames(const std::vector<std::string>& names);
    static std::vector<std::string> GetSavedGameNames();

    // moves: the first move first, the last one at the back (the top of the game's stack).
    static void SaveGame(const std::string& name, int level, bool playerIsWhite,
                         const std::vector<std::string>& moves);
    // None (with one error line) when the game is missing or its keys are damaged.
    static std::optional<SavedGameData> LoadGame(const std::string& name);
    // Leaves the name list to the caller.
    static void DeleteGame(const std::string& name);

    static std::string Prefix(const std::string& name) { return "Board Save " + name; }
    static std::string MoveKey(const std::string& name, int index) {
        return Prefix(name) + " move " + std::to_string(index);
    }
    static std::string NameKey(int index) { return "Saved game " + std::to_string(index); }

private:
    static Engine::Store& Store();
    // Writes the list without saving.
    static void WriteNames(const std::vector<std::string>& names);
};

} // namespace Chess::Config
