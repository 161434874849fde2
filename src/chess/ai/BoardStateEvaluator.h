#pragma once

#include "chess/BoardState.h"
#include "chess/Figure.h"
#include "chess/ai/ByFigure.h"
#include "chess/ai/EvaluationTables.h"

#include <cstdint>

namespace Chess::AI {

// The three scoring functions of the bots, all seen from White's side. The tables are constant and
// built at compile time, so every reader sees them complete.
class BoardStateEvaluator {
public:
    BoardStateEvaluator() = delete;

    static constexpr ByFigure<std::int32_t> pieceValues = EvaluationTables::PieceValues();
    static constexpr ByFigure<BonusTable> positionBonusValues = EvaluationTables::BonusValues();

    // 1 for every position: with it every candidate ties and the choice is uniform.
    static std::int32_t EvaluateRandomly(const BoardState& state);
    // Material only.
    static std::int32_t EvaluateByFigures(const BoardState& state);
    // Material plus the bonus of each figure's square.
    static std::int32_t EvaluateByPosition(const BoardState& state);

    // The same two sums over bare squares.
    static std::int32_t FiguresOf(const Tiles& tiles);
    static std::int32_t PositionOf(const Tiles& tiles);
};

} // namespace Chess::AI
