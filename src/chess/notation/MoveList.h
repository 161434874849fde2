#pragma once

#include "chess/BoardState.h"

#include <string>
#include <vector>

namespace Chess {

// The moves of a game as players write them: SAN numbered in pairs, "1. e4 e5 2. Nf3".
class MoveList {
public:
    MoveList() = delete;

    // line[0] is where the game starts and each later entry one of its predecessor's successors
    // (MoveError otherwise). One word each: "1.", "e4", "e5", "2.", "Nf3"; a first move by Black is
    // numbered "1...".
    static std::vector<std::string> Words(const BoardStateList& line);

    // The words joined by single spaces.
    static std::string Text(const BoardStateList& line);
};

} // namespace Chess
