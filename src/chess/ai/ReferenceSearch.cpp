#include "chess/ai/ReferenceSearch.h"

#include "chess/ai/BoardStateEvaluator.h"

namespace Chess::AI {

std::int32_t ReferenceSearch::EvaluateForState(const BoardState& state, std::int32_t depth,
                                               std::int32_t alpha, std::int32_t beta,
                                               std::uint64_t* visited) {
    if (visited) ++*visited;
    if (depth <= 0) return BoardStateEvaluator::EvaluateByPosition(state);

    // Lists already kept on the position are used; new ones are not attached to it, so a search
    // does not leave its whole tree hanging off the positions it was given.
    BoardStateList listed;
    const BoardStateList* moves = state.PossibleMoves();
    if (!moves) {
        listed = state.ComputePossibleMoves();
        moves = &listed;
    }

    if (state.whiteTurnNext) {
        std::int32_t result = Lowest;
        for (const BoardStatePtr& child : *moves) {
            const std::int32_t v = EvaluateForState(*child, depth - 1, alpha, beta, visited);
            if (v > alpha) alpha = v;
            if (v > result) result = v;
            if (alpha >= beta) break;
        }
        return result;
    }
    std::int32_t result = Highest;
    for (const BoardStatePtr& child : *moves) {
        const std::int32_t v = EvaluateForState(*child, depth - 1, alpha, beta, visited);
        if (v < beta) beta = v;
        if (v < result) result = v;
        if (beta <= alpha) break;
    }
    return result;
}

} // namespace Chess::AI
