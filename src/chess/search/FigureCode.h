#pragma once

#include "chess/Figure.h"
#include "chess/search/Bitboard.h"

namespace Chess::Search::FigureCode {

// Figures as kind (1 pawn .. 6 king) and colour (0 white, 1 black); the Figure value is kind + 6 * colour.
constexpr int Pawn = 1, Horse = 2, Bishop = 3, Castle = 4, Queen = 5, King = 6;

constexpr int Index(int kind, int colour) {
    return kind + 6 * colour;
}
constexpr Figure FigureOf(int kind, int colour) {
    return static_cast<Figure>(Index(kind, colour));
}
constexpr int ColourOf(Figure f) {
    return IsBlack(f) ? 1 : 0;
}
constexpr int KindOf(Figure f) {
    return ToInt(f) > 6 ? ToInt(f) - 6 : ToInt(f);
}

// A pawn's step forward as a square difference.
constexpr int Up(int colour) {
    return colour == 0 ? 8 : -8;
}

constexpr Bitboard ShiftUp(Bitboard b, int colour) {
    return colour == 0 ? b << 8 : b >> 8;
}
// Pawn captures towards the h-file and towards the a-file.
constexpr Bitboard ShiftUpEast(Bitboard b, int colour) {
    return colour == 0 ? (b & ~FileH) << 9 : (b & ~FileH) >> 7;
}
constexpr Bitboard ShiftUpWest(Bitboard b, int colour) {
    return colour == 0 ? (b & ~FileA) << 7 : (b & ~FileA) >> 9;
}

} // namespace Chess::Search::FigureCode
