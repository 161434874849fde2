#pragma once

#include "chess/search/Bitboard.h"
#include "chess/search/Position.h"

#include <initializer_list>

namespace Chess::Search {

// The fixed squares of one castling.
struct CastlingSide {
    int right; // the Position castling bit
    int kingFrom, kingTo, rookFrom, rookTo;
    Bitboard passage; // between king and rook: must be empty, and no enemy figure may be able to move onto it

    static constexpr Bitboard Squares(std::initializer_list<int> list) {
        Bitboard b = 0;
        for (int s : list) b |= Bit(s);
        return b;
    }
};

// By colour, then king's side and queen's side. a1 = 0, b1 = 1, ..., h1 = 7; rank 8 adds 56.
inline constexpr CastlingSide castlingSides[2][2] = {
    {{Position::WhiteKingSide, 4, 6, 7, 5, CastlingSide::Squares({5, 6})},
     {Position::WhiteQueenSide, 4, 2, 0, 3, CastlingSide::Squares({1, 2, 3})}},
    {{Position::BlackKingSide, 60, 62, 63, 61, CastlingSide::Squares({61, 62})},
     {Position::BlackQueenSide, 60, 58, 56, 59, CastlingSide::Squares({57, 58, 59})}},
};

constexpr int CastlingRightsOf(int colour) {
    return colour == 0 ? Position::WhiteKingSide | Position::WhiteQueenSide
                       : Position::BlackKingSide | Position::BlackQueenSide;
}

} // namespace Chess::Search
