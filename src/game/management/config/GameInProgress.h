#pragma once

#include "game/management/config/SavedGameData.h"

#include <optional>
#include <string>
#include <vector>

namespace Chess::Config {

// The game being played, kept in the store on every change so that a game the system closes comes
// back at the next start. Its keys lie apart from the saved games' ("Game In Progress Level", ...
// "Game In Progress Style"), with the same layout; every change is one store save.
class GameInProgress {
public:
    GameInProgress() = delete;

    static constexpr const char* Prefix = "Game In Progress";

    struct Kept {
        SavedGameData game; // named "", replayed from the initial position
        std::string style;  // the board style's name
    };

    // Replaces what was kept with this game.
    static void Keep(int level, bool playerIsWhite, const std::string& style,
                     const std::vector<std::string>& moves);
    // The kept game; none when there is none, or when its keys are damaged (a missing key, a move the
    // rules do not allow, a count or level out of range, no style): then one error line names the key
    // and the keys are dropped.
    static std::optional<Kept> Load();
    // Removes the kept game (a game that ended or was left for the menu).
    static void Forget();
    static bool Exists();
};

} // namespace Chess::Config
