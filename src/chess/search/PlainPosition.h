#pragma once

#include "chess/Figure.h"
#include "chess/Vec2i.h"

namespace Chess::Search {

// A position as the game's own records hold it: the squares, the six castling flags, whose turn it is
// and the squares of the move that produced it (the only memory en passant needs).
struct PlainPosition {
    Tiles tiles{};
    bool whiteKingHasMoved = false;
    bool blackKingHasMoved = false;
    bool whiteRookLeftHasMoved = false;
    bool blackRookLeftHasMoved = false;
    bool whiteRookRightHasMoved = false;
    bool blackRookRightHasMoved = false;
    bool whiteTurnNext = true;
    bool hasLastMove = false;
    Vec2i lastMovedFrom{};
    Vec2i lastMovedTo{};
};

} // namespace Chess::Search
