#pragma once

#include "chess/BoardState.h"

#include <string>
#include <utility>
#include <vector>

namespace Chess::Config {

// One saved game as read back from the store: its moves and the positions they lead to, replayed from
// the initial position. boards[i] is the position after moves[i].
struct SavedGameData {
    SavedGameData(std::string name, int botLevel, bool playerIsWhite, std::vector<std::string> moves,
                  BoardStateList boards)
        : name(std::move(name)), playerIsWhite(playerIsWhite), botLevel(botLevel), moves(std::move(moves)),
          boards(std::move(boards)) {}

    std::string name;
    bool playerIsWhite;
    int botLevel; // -1 for two players
    std::vector<std::string> moves;
    BoardStateList boards;
};

} // namespace Chess::Config
