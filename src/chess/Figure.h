#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Chess {

// The numbering is fixed: it is stored in saved data and indexes per-figure tables.
// A black figure is always its white kind plus 6.
enum class Figure : std::int32_t {
    Empty = 0,
    PawnWhite = 1,
    HorseWhite = 2,
    BishopWhite = 3,
    CastleWhite = 4,
    QueenWhite = 5,
    KingWhite = 6,
    PawnBlack = 7,
    HorseBlack = 8,
    BishopBlack = 9,
    CastleBlack = 10,
    QueenBlack = 11,
    KingBlack = 12,
};

constexpr int FigureCount = 13;

constexpr int ToInt(Figure f) { return static_cast<int>(f); }

// Colour is always tested on the number itself: Empty is neither colour.
constexpr bool IsBlack(Figure f) { return ToInt(f) > 6; }
constexpr bool IsWhite(Figure f) { return ToInt(f) >= 1 && ToInt(f) <= 6; }

// The enumeration name ("PawnWhite"), or the decimal number for a value without a name.
std::string FigureName(Figure f);

// An 8 by 8 board, indexed [y][x]: y is the rank index (0 = rank 1), x the file (0 = a).
using Tiles = std::array<std::array<Figure, 8>, 8>;

} // namespace Chess
