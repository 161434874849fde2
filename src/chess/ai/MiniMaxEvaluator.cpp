/*
 * Scores positions with the shared searcher by first moving them to the fast board. A single
 * position that does not fit falls back to the slower reference search at the same depth.
 */
#include "chess/ai/MiniMaxEvaluator.h"

#include "chess/ai/FastPosition.h"
#include "chess/ai/ReferenceSearch.h"

namespace Chess::AI {

std::int32_t MiniMaxEvaluator::operator()(const BoardState& state) const {
    if (const auto position = FastPosition(state)) return searcher->Evaluate(*position);
    // A board the fast one cannot hold (not one king a side, say) still gets its score.
    return ReferenceSearch::EvaluateForState(state, searcher->Depth(), ReferenceSearch::Lowest,
                                             ReferenceSearch::Highest);
}

std::optional<std::vector<std::size_t>> MiniMaxEvaluator::BestCandidates(const BoardStateList& candidates,
                                                                         bool bestForWhite) const {
    std::vector<Search::Position> positions;
    positions.reserve(candidates.size());
    for (const BoardStatePtr& c : candidates) {
        auto position = FastPosition(*c);
        // One misfit gives up the whole list: skipping it would shift the later indices, which
        // must match those of candidates.
        if (!position) return std::nullopt;
        positions.push_back(*position);
    }
    return searcher->BestCandidates(positions, bestForWhite);
}

} // namespace Chess::AI
