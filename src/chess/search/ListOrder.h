/*
 * Gives moves a sort key that reproduces a fixed listing order. At compile time, Build walks the
 * candidate squares of a figure kind from a from-square and numbers them as they come. Key looks
 * that number up and puts the from-square's scan position above it, so ascending keys mean list
 * order. PositionMoves.cpp generates the same order directly, so a changed sequence here has to be
 * changed there too.
 */
#pragma once

#include "chess/Figure.h"

#include <array>
#include <cstdint>

namespace Chess::Search::ListOrder {

namespace Detail {

// How each kind of figure tries its candidate squares, in the game's fixed order; the table keeps,
// per from- and to-square, the candidate's place in that order.
enum Kind { PawnWhite, PawnBlack, Horse, Bishop, Castle, Queen, King, KindCount };

struct Table {
    // Indexed by kind, from-square and to-square; 0xFF marks a square that is no candidate.
    std::array<std::array<std::array<std::uint8_t, 64>, 64>, KindCount> rank{};
};

// Numbers a candidate only if it is on the board, differs from the from-square and has no number
// yet, so places run without gaps.
constexpr void Add(Table& t, Kind kind, int fx, int fy, int tx, int ty, int& next) {
    if (tx < 0 || tx > 7 || ty < 0 || ty > 7 || (tx == fx && ty == fy)) return;
    auto& slot = t.rank[kind][fy * 8 + fx][ty * 8 + tx];
    if (slot == 0xFF) slot = static_cast<std::uint8_t>(next++);
}

// Goes up file by file, the rising diagonal before the falling one: from d4 that gives a1, a7, b2,
// b6.
constexpr void AddBishop(Table& t, Kind kind, int x, int y, int& next) {
    for (int i = 0; i < 16; ++i) {
        Add(t, kind, x, y, x + i - 8, y + i - 8, next);
        Add(t, kind, x, y, x + i - 8, y + 8 - i, next);
    }
}

// Alternates the file's square of rank i with the rank's square of file i: from d4 that gives d1,
// a4, d2, b4.
constexpr void AddCastle(Table& t, Kind kind, int x, int y, int& next) {
    for (int i = 0; i < 8; ++i) {
        Add(t, kind, x, y, x, i, next);
        Add(t, kind, x, y, i, y, next);
    }
}

constexpr Table Build() {
    Table t{};
    for (auto& kind : t.rank)
        for (auto& from : kind) from.fill(0xFF);
    constexpr int horse[8][2] = {{2, 1}, {-2, 1}, {2, -1}, {-2, -1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            int next = 0;
            Add(t, PawnWhite, x, y, x + 1, y + 1, next);
            Add(t, PawnWhite, x, y, x - 1, y + 1, next);
            Add(t, PawnWhite, x, y, x, y + 1, next);
            if (y == 1) Add(t, PawnWhite, x, y, x, 3, next);
            next = 0;
            Add(t, PawnBlack, x, y, x + 1, y - 1, next);
            Add(t, PawnBlack, x, y, x - 1, y - 1, next);
            Add(t, PawnBlack, x, y, x, y - 1, next);
            if (y == 6) Add(t, PawnBlack, x, y, x, 4, next);
            next = 0;
            for (const auto& d : horse) Add(t, Horse, x, y, x + d[0], y + d[1], next);
            next = 0;
            AddBishop(t, Bishop, x, y, next);
            next = 0;
            AddCastle(t, Castle, x, y, next);
            next = 0;
            // next is not reset between these two calls, so a queen's straight moves all follow
            // its diagonal ones.
            AddBishop(t, Queen, x, y, next);
            AddCastle(t, Queen, x, y, next);
            next = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) Add(t, King, x, y, x + dx, y + dy, next);
            Add(t, King, x, y, x + 2, y, next);
            Add(t, King, x, y, x - 2, y, next);
        }
    }
    return t;
}

inline constexpr Table table = Build();

constexpr Kind KindOf(Figure f) {
    switch (f) {
    case Figure::PawnWhite:
        return PawnWhite;
    case Figure::PawnBlack:
        return PawnBlack;
    case Figure::HorseWhite:
    case Figure::HorseBlack:
        return Horse;
    case Figure::BishopWhite:
    case Figure::BishopBlack:
        return Bishop;
    case Figure::CastleWhite:
    case Figure::CastleBlack:
        return Castle;
    case Figure::QueenWhite:
    case Figure::QueenBlack:
        return Queen;
    default:
        return King;
    }
}

} // namespace Detail

// The sort key of a move of figure f (standing on from) to to: the from-square in scan order (files
// outer, ranks inner), then the candidate's place. Squares are 8 * rank + file.
constexpr std::uint16_t Key(Figure f, int from, int to) {
    // The place must fit the low six bits, which holds for candidates (a queen has at most 27) but
    // not for 0xFF. For a knight, b1 to c3 has scan 8 and place 1, so the key is 8 * 64 + 1 = 513.
    const int scan = (from & 7) * 8 + (from >> 3);
    return static_cast<std::uint16_t>((scan << 6) | Detail::table.rank[Detail::KindOf(f)][from][to]);
}

} // namespace Chess::Search::ListOrder
