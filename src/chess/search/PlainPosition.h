#pragma once

#include "chess/CastlingMemory.h"
#include "chess/Figure.h"
#include "chess/Vec2i.h"

namespace Chess::Search {

// A position as the game's own records hold it: the squares, the six castling flags, whose turn it is
// and the squares of the move that produced it (the only memory en passant needs).
struct PlainPosition : CastlingMemory {
    Tiles tiles{};
    bool whiteTurnNext = true;
    bool hasLastMove = false;
    Vec2i lastMovedFrom{};
    Vec2i lastMovedTo{};
};

} // namespace Chess::Search
