#pragma once

#include <string>

namespace Content {

// The game the window opens with when no menu chose one: a player's choice from the command line,
// else the level-1 bot with the player as White on "Marble".
struct GameStart {
    int level = 1; // the bot's level, 1..8
    bool playerIsWhite = true;
    bool twoPlayers = false;
    std::string style = "Marble";
    std::string resume;              // the name of a saved game to go on with; empty for a new game
    bool continueInProgress = false; // go on with the game that was being played when the game closed
};

// Sets the game up through the same entry points the menu uses, so that loading "main" next plays
// it. Reads the store of the current runtime for a saved game. Returns what was wrong (an unknown
// style, a level without a bot, a saved game that is missing or damaged), or an empty string.
std::string StartGame(const GameStart& start);

// Sets up the game that was being played when the game last closed, on its board style, as
// StartGame does. Returns what was wrong (none kept, a damaged one, a style that no longer exists:
// then it is dropped), or an empty string.
std::string ContinueGameInProgress();

// The names of the board styles, in the order the game offers them, for messages and help; and
// whether a name is one of them. Neither builds a style.
std::string StyleNames();
bool IsStyleName(const std::string& name);

} // namespace Content
