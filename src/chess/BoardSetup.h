#pragma once

#include "chess/CastlingMemory.h"
#include "chess/Figure.h"

#include <optional>
#include <string>

namespace Chess {

// Everything a position needs that its squares do not tell: for positions that did not arise
// from a game played here (a FEN record, a test fixture).
struct BoardSetup : CastlingMemory {
    Tiles tiles{};
    bool whiteTurnNext = true;
    // The move that led here, if it matters (a pawn's double step, for en passant).
    // It must be a well-formed move string whose to-square holds the figure that moved.
    std::optional<std::string> lastMove;
};

} // namespace Chess
