#pragma once

#include "chess/Figure.h"
#include "chess/ai/EvaluationTables.h"
#include "chess/search/Bitboard.h"
#include "chess/search/Move.h"
#include "chess/search/Position.h"

#include <array>
#include <cstdint>

namespace Chess::Search {

namespace Detail {
constexpr std::array<std::array<std::int32_t, 64>, FigureCount> BuildEvalTable() {
    std::array<std::array<std::int32_t, 64>, FigureCount> t{};
    const auto pieces = AI::EvaluationTables::PieceValues();
    const auto bonus = AI::EvaluationTables::BonusValues();
    for (int f = 0; f < FigureCount; ++f)
        for (int square = 0; square < 64; ++square)
            t[f][square] = pieces.values[f] + bonus.values[f][RankOf(square)][FileOf(square)];
    return t;
}

} // namespace Detail

// The bots' position score (material plus square bonus, seen from White) as one number per figure
// and square, so the search can keep it up to date move by move instead of summing 64 squares.
class EvalTable {
public:
    EvalTable() = delete;

    static constexpr std::array<std::array<std::int32_t, 64>, FigureCount> table = Detail::BuildEvalTable();

    static constexpr std::int32_t At(Figure f, int square) { return table[ToInt(f)][square]; }

    // The score of the whole position, summed afresh.
    static std::int32_t Of(const Position& position) {
        std::int32_t sum = 0;
        for (int square = 0; square < 64; ++square) sum += At(position.At(square), square);
        return sum;
    }

    // How a legal move of position changes its score.
    static std::int32_t Delta(const Position& position, Move move) {
        const int from = move.From();
        const int to = move.To();
        const Figure mover = position.At(from);
        switch (move.Kind()) {
        case MoveKind::Normal:
        case MoveKind::DoublePush:
            return At(mover, to) - At(mover, from) - At(position.At(to), to);
        case MoveKind::EnPassant: {
            const int taken = SquareAt(FileOf(to), RankOf(from));
            return At(mover, to) - At(mover, from) - At(position.At(taken), taken);
        }
        case MoveKind::Castling: {
            const int rank = RankOf(from) * 8;
            const int rookFrom = to > from ? rank + 7 : rank;
            const int rookTo = to > from ? rank + 5 : rank + 3;
            const Figure rook = position.At(rookFrom);
            return At(mover, to) - At(mover, from) + At(rook, rookTo) - At(rook, rookFrom);
        }
        case MoveKind::Promotion: {
            const Figure queen = IsBlack(mover) ? Figure::QueenBlack : Figure::QueenWhite;
            return At(queen, to) - At(mover, from) - At(position.At(to), to);
        }
        }
        return 0;
    }
};

} // namespace Chess::Search
