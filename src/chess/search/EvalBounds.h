#pragma once

#include "chess/Figure.h"
#include "chess/search/Bitboard.h"
#include "chess/search/EvalTable.h"
#include "chess/search/Position.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Chess::Search {

namespace Detail {

struct GainTables {
    // The most one move of this figure can improve its own side's score by its own change of
    // square (castling counts the rook too; a promotion is counted apart).
    std::array<std::int32_t, FigureCount> step{};
    // The most taking this figure off the board can improve the taker's score.
    std::array<std::int32_t, FigureCount> taken{};
    // The most a promotion can improve the promoting side's score, per colour.
    std::array<std::int32_t, 2> promotion{};
};

// Whether a figure of this kind (given by its white value) could ever step from one square to the other,
// whatever stands around it (the pawn's captures included, its promotions not).
constexpr bool CanReach(Figure kind, bool black, int from, int to) {
    const int fx = FileOf(from), fy = RankOf(from), tx = FileOf(to), ty = RankOf(to);
    const int dx = tx > fx ? tx - fx : fx - tx;
    const int dy = ty > fy ? ty - fy : fy - ty;
    if (from == to) return false;
    switch (kind) {
    case Figure::PawnWhite: {
        const int forward = black ? fy - ty : ty - fy;
        const int lastRank = black ? 0 : 7;
        if (ty == lastRank) return false;
        return (forward == 1 && dx <= 1) || (forward == 2 && dx == 0 && fy == (black ? 6 : 1));
    }
    case Figure::HorseWhite:
        return (dx == 1 && dy == 2) || (dx == 2 && dy == 1);
    case Figure::BishopWhite:
        return dx == dy;
    case Figure::CastleWhite:
        return dx == 0 || dy == 0;
    case Figure::QueenWhite:
        return dx == dy || dx == 0 || dy == 0;
    case Figure::KingWhite:
        return dx <= 1 && dy <= 1;
    default:
        return false;
    }
}

constexpr GainTables BuildGainTables() {
    GainTables g{};
    const auto& t = EvalTable::table;
    for (int f = 1; f < FigureCount; ++f) {
        const bool black = f > 6;
        const int kind = black ? f - 6 : f;
        // A side's gain is the score's change for White, and its negation for Black.
        const int sign = black ? -1 : 1;
        std::int32_t best = 0;
        for (int from = 0; from < 64; ++from)
            for (int to = 0; to < 64; ++to)
                if (CanReach(static_cast<Figure>(kind), black, from, to))
                    best = std::max(best, sign * (t[f][to] - t[f][from]));
        if (kind == 6) {
            // Castling: the king's two files and the rook's move, on the king's home rank.
            const int rank = black ? 56 : 0;
            const int rook = black ? 10 : 4;
            const std::int32_t kingSide =
                sign * (t[f][rank + 6] - t[f][rank + 4] + t[rook][rank + 5] - t[rook][rank + 7]);
            const std::int32_t queenSide =
                sign * (t[f][rank + 2] - t[f][rank + 4] + t[rook][rank + 3] - t[rook][rank + 0]);
            best = std::max({best, kingSide, queenSide});
        }
        g.step[f] = best;
        if (kind != 6) {
            // Its score leaves the board: a gain of sign * score for the side that takes it.
            std::int32_t most = 0;
            for (int square = 0; square < 64; ++square) most = std::max(most, sign * t[f][square]);
            g.taken[f] = most;
        }
    }
    for (int black = 0; black < 2; ++black) {
        const int sign = black ? -1 : 1;
        const int pawn = black ? 7 : 1;
        const int queen = black ? 11 : 5;
        std::int32_t best = 0;
        for (int fx = 0; fx < 8; ++fx)
            for (int tx = std::max(0, fx - 1); tx <= std::min(7, fx + 1); ++tx) {
                const int from = SquareAt(fx, black ? 1 : 6);
                const int to = SquareAt(tx, black ? 0 : 7);
                best = std::max(best, sign * (t[queen][to] - t[pawn][from]));
            }
        g.promotion[black] = best;
    }
    return g;
}

inline constexpr GainTables gainTables = BuildGainTables();

} // namespace Detail

// How far one move can change the score in favour of the side to move, at most. A position one
// ply above the leaves can therefore be valued no better for its side than its score plus this,
// whether it has moves or not (none scores the worst value of all).
inline std::int32_t MaxGain(const Position& position) {
    const auto& g = Detail::gainTables;
    const bool black = !position.WhiteToMove();
    const int own = black ? 6 : 0;
    const int enemy = black ? 0 : 6;
    std::int32_t step = 0;
    for (int kind = 1; kind <= 6; ++kind)
        if (position.Pieces(static_cast<Figure>(own + kind))) step = std::max(step, g.step[own + kind]);
    const Bitboard seventh = black ? Rank1 << 8 : Rank1 << 48;
    if (position.Pieces(static_cast<Figure>(own + 1)) & seventh)
        step = std::max(step, g.promotion[black ? 1 : 0]);
    std::int32_t taken = 0;
    for (int kind = 1; kind <= 5; ++kind)
        if (position.Pieces(static_cast<Figure>(enemy + kind)))
            taken = std::max(taken, g.taken[enemy + kind]);
    return step + taken;
}

} // namespace Chess::Search
