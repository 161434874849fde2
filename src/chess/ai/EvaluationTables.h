/*
 * Holds the numbers positions are scored with and assembles them into lookups by figure, all
 * evaluated at compile time. Values are signed: White's piece values are positive and Black's
 * negative, so a plain sum over the board gives the balance. The square tables are written out for
 * White, and Black's are derived by flipping ranks and sign, except for the horse, which has its
 * own. Because rows start at rank 1, each literal reads upside down compared with a printed board.
 */
#pragma once

#include "chess/Figure.h"
#include "chess/ai/ByFigure.h"

#include <array>
#include <cstdint>

namespace Chess::AI {

// A bonus per square, indexed [y][x] like the board: row 0 is rank 1.
using BonusTable = std::array<std::array<std::int32_t, 8>, 8>;

// The scoring tables, as compile-time values so that both the evaluator and the search's
// incremental tables are built from the one source.
namespace EvaluationTables {

constexpr ByFigure<std::int32_t> PieceValues() {
    ByFigure<std::int32_t> v{};
    // Index 0 is a filler that lets kind index the array directly; the loop starts at 1, so value
    // 0 keeps its zero score.
    const std::int32_t white[] = {0, 100, 320, 330, 500, 900, 20000};
    for (int kind = 1; kind <= 6; ++kind) {
        v.values[kind] = white[kind];
        // Relies on each black figure being numbered 6 above its white counterpart.
        v.values[kind + 6] = -white[kind];
    }
    return v;
}

// A pawn going from e2 to e4 moves from -25 to 25 and so gains 50.
inline constexpr BonusTable pawnWhite = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {5, 10, 10, -25, -25, 10, 10, 5},
    {5, -5, -10, 0, 0, -10, -5, 5},
    {0, 0, 0, 25, 25, 0, 0, 0},
    {5, 5, 10, 28, 28, 10, 5, 5},
    {10, 10, 20, 30, 30, 20, 10, 10},
    {50, 50, 50, 50, 50, 50, 50, 50},
    {0, 0, 0, 0, 0, 0, 0, 0},
}};

inline constexpr BonusTable horseWhite = {{
    {-50, -40, -30, -30, -30, -30, -40, -50},
    {-40, -20, 0, 5, 5, 0, -20, -40},
    {-30, 5, 10, 15, 15, 10, 5, -30},
    {-30, 0, 15, 20, 20, 15, 0, -30},
    {-30, 5, 15, 20, 20, 15, 5, -30},
    {-30, 0, 10, 15, 15, 10, 0, -30},
    {-40, -20, 0, 0, 0, 0, -20, -40},
    {-50, -40, -30, -30, -30, -30, -40, -50},
}};

inline constexpr BonusTable bishopWhite = {{
    {-20, -10, -10, -10, -10, -10, -10, -20},
    {-10, 5, 0, 0, 0, 0, 5, -10},
    {-10, 10, 10, 10, 10, 10, 10, -10},
    {-10, 0, 10, 10, 10, 10, 0, -10},
    {-10, 5, 5, 10, 10, 5, 5, -10},
    {-10, 0, 5, 10, 10, 5, 0, -10},
    {-10, 0, 0, 0, 0, 0, 0, -10},
    {-20, -10, -10, -10, -10, -10, -10, -20},
}};

// With the king's table, castling on either side is worth 39: 9 for the rook's new square and 30
// for the king's.
inline constexpr BonusTable castleWhite = {{
    {0, 0, 0, 9, 5, 9, 0, 0},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {5, 10, 10, 10, 10, 10, 10, 5},
    {0, 0, 0, 0, 0, 0, 0, 0},
}};

// Left and right differ here (c2 gives 5, f2 gives 0), so column order matters.
inline constexpr BonusTable queenWhite = {{
    {-20, -10, -10, -5, -5, -10, -10, -20},
    {-10, 0, 5, 0, 0, 0, 0, -10},
    {-10, 5, 5, 5, 5, 5, 0, -10},
    {-5, 0, 5, 5, 5, 5, 0, -5},
    {-5, 0, 5, 5, 5, 5, 0, -5},
    {-10, 0, 5, 5, 5, 5, 0, -10},
    {-10, 0, 0, 0, 0, 0, 0, -10},
    {-20, -10, -10, -5, -5, -10, -10, -20},
}};

inline constexpr BonusTable kingWhite = {{
    {20, 30, 30, 0, 0, 10, 30, 20},
    {20, 20, 0, 0, 0, 0, 20, 20},
    {-10, -20, -20, -20, -20, -20, -20, -10},
    {-20, -30, -30, -40, -40, -30, -30, -20},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
}};

// Not the mirror of horseWhite: the b- and g-file cells of rank indices 2 to 5 differ, and the bots
// play by these numbers.
inline constexpr BonusTable horseBlack = {{
    {50, 40, 30, 30, 30, 30, 40, 50},
    {40, 20, 0, 0, 0, 0, 20, 40},
    {30, -5, -10, -15, -15, -10, -5, 30},
    {30, 0, -15, -20, -20, -15, 0, 30},
    {30, -5, -15, -20, -20, -15, -5, 30},
    {30, 0, -10, -15, -15, -10, 0, 30},
    {40, 20, 0, -5, -5, 0, 20, 40},
    {50, 40, 30, 30, 30, 30, 40, 50},
}};

// Black's table of a kind: White's upside down and negated.
constexpr BonusTable Mirrored(const BonusTable& white) {
    // Only ranks flip, files stay: black[4][4] is -white[3][4], so a black pawn on e5 gets -25
    // just as a white one on e4 gets 25.
    BonusTable black{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) black[y][x] = -white[7 - y][x];
    return black;
}

constexpr ByFigure<BonusTable> BonusValues() {
    // Starts all zero, and Empty is never assigned below: the position sum also looks up empty
    // squares, which must add nothing.
    ByFigure<BonusTable> t{};
    t[Figure::PawnWhite] = pawnWhite;
    t[Figure::HorseWhite] = horseWhite;
    t[Figure::BishopWhite] = bishopWhite;
    t[Figure::CastleWhite] = castleWhite;
    t[Figure::QueenWhite] = queenWhite;
    t[Figure::KingWhite] = kingWhite;
    t[Figure::PawnBlack] = Mirrored(pawnWhite);
    t[Figure::HorseBlack] = horseBlack;
    t[Figure::BishopBlack] = Mirrored(bishopWhite);
    t[Figure::CastleBlack] = Mirrored(castleWhite);
    t[Figure::QueenBlack] = Mirrored(queenWhite);
    t[Figure::KingBlack] = Mirrored(kingWhite);
    return t;
}

} // namespace EvaluationTables

} // namespace Chess::AI
