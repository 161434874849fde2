#pragma once

#include "game/management/config/SavedGameData.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Store;
}

namespace Chess::Config::GameRecord {

// One game's keys under a prefix: "<prefix> Exists", "<prefix> Level", "<prefix> Player Is White",
// "<prefix> Moves Count" and "<prefix> move <i>". Saved games and the game in progress share the
// layout under prefixes of their own.

// Longer than any game played by hand; a count beyond it is damage, not a game.
inline constexpr int MaxMovesCount = 10000;

bool Exists(const Engine::Store& store, const std::string& prefix);

// Writes the game's keys and deletes the move keys an earlier, longer game left; does not save.
void Write(Engine::Store& store, const std::string& prefix, int level, bool playerIsWhite,
           const std::vector<std::string>& moves);

// The game under the prefix, replayed from the initial position, or none with one error line that
// begins with `what` ("The saved game \"Quick\"") and names the damaged key. With legalOnly, a
// move that the rules do not allow there is damage too.
std::optional<SavedGameData> Read(const Engine::Store& store, const std::string& prefix,
                                  const std::string& name, const std::string& what, bool legalOnly);

// Deletes the game's keys; does not save.
void Erase(Engine::Store& store, const std::string& prefix);

} // namespace Chess::Config::GameRecord
