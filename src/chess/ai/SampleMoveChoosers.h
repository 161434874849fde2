#pragma once

#include "chess/BoardState.h"
#include "chess/ai/BoardEvaluator.h"

namespace Chess::AI {

class SampleMoveChoosers {
public:
    SampleMoveChoosers() = delete;

    // Scores every successor of state with evaluator (each gets its own moves listed first) and
    // returns one of the best for the side bestForWhite names, drawn uniformly from Chess::Random
    // among equal scores. The result is the very object held in state's possible moves, with its
    // own moves listed; nullptr when state has no move. The other candidates keep only the lists
    // they had before the call.
    static BoardStatePtr GetMoveByJustEvaluatingBoard(const BoardState& state, bool bestForWhite,
                                                      const BoardEvaluator& evaluator);
};

} // namespace Chess::AI
