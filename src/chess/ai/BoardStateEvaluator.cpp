/*
 * Scores a position by summing over the 64 squares from White's side, so Black's figures pull the
 * total down. The functions taking a BoardState only unwrap its tiles for the two sums.
 */
#include "chess/ai/BoardStateEvaluator.h"

namespace Chess::AI {

std::int32_t BoardStateEvaluator::EvaluateRandomly(const BoardState&) {
    return 1;
}

std::int32_t BoardStateEvaluator::EvaluateByFigures(const BoardState& state) {
    return FiguresOf(state.GetTiles());
}

std::int32_t BoardStateEvaluator::EvaluateByPosition(const BoardState& state) {
    return PositionOf(state.GetTiles());
}

std::int32_t BoardStateEvaluator::FiguresOf(const Tiles& tiles) {
    std::int32_t sum = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) sum += pieceValues[tiles[y][x]];
    return sum;
}

std::int32_t BoardStateEvaluator::PositionOf(const Tiles& tiles) {
    std::int32_t sum = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Figure f = tiles[y][x];
            // A white pawn on e4 adds 100 + 25 = 125, a black pawn on e5 adds -125.
            sum += pieceValues[f] + positionBonusValues[f][y][x];
        }
    return sum;
}

} // namespace Chess::AI
