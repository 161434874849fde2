#pragma once

#include "chess/Figure.h"
#include "chess/Vec2i.h"

namespace Chess::Search {

// One legal move as the game's position records need it to build the next position.
struct ListedMove {
    Vec2i from{};
    Vec2i to{};
    Figure moved = Figure::Empty;    // the figure leaving from
    Figure placed = Figure::Empty;   // the figure arriving on to: a queen after a promotion
    Figure captured = Figure::Empty; // Empty when nothing is taken
    Vec2i capturedAt{};              // where the taken figure stood: to, except for en passant
    bool isEnPassant = false;
    bool isPromotion = false;
    bool isCastling = false;
    Vec2i rookFrom{}; // the rook's part of a castling
    Vec2i rookTo{};
    bool givesCheck = false; // the side to move after this move is in check

    friend bool operator==(const ListedMove&, const ListedMove&) = default;
};

} // namespace Chess::Search
