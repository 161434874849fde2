#include "chess/ai/SampleMoveChoosers.h"

#include "chess/Random.h"
#include "chess/ai/MiniMaxEvaluator.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Chess::AI {
namespace {

std::vector<std::size_t> TiesByScoring(const BoardStateList& candidates, bool bestForWhite,
                                       const BoardEvaluator& evaluator) {
    // Starting from the most extreme value, a candidate scoring exactly that still joins.
    std::int32_t best =
        bestForWhite ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    std::vector<std::size_t> ties;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const BoardState& c = *candidates[i];
        c.InitPossibleMoves();
        const std::int32_t v = evaluator(c);
        if (bestForWhite ? v > best : v < best) {
            ties.clear();
            best = v;
            ties.push_back(i);
        } else if (v == best) {
            ties.push_back(i);
        }
    }
    return ties;
}

} // namespace

BoardStatePtr SampleMoveChoosers::GetMoveByJustEvaluatingBoard(const BoardState& state, bool bestForWhite,
                                                               const BoardEvaluator& evaluator) {
    const BoardStateList& candidates = state.InitPossibleMoves();
    if (candidates.empty()) return nullptr;
    // The lists computed here for the candidates not chosen would otherwise stay for as long as
    // the game's history holds this position: about a fifth of a MiB a move.
    std::vector<bool> listedBefore(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        listedBefore[i] = candidates[i]->PossibleMoves() != nullptr;

    std::vector<std::size_t> ties;
    bool tiesFound = false;
    if (const auto* miniMax = evaluator.target<MiniMaxEvaluator>()) {
        // The same ties as scoring one candidate at a time, found in one search that only needs to
        // know how each candidate compares with the best so far.
        for (const BoardStatePtr& c : candidates) c->InitPossibleMoves();
        if (auto found = miniMax->BestCandidates(candidates, bestForWhite)) {
            ties = std::move(*found);
            tiesFound = true;
        }
    }
    if (!tiesFound) ties = TiesByScoring(candidates, bestForWhite, evaluator);

    const int r = Random::Range(0, static_cast<int>(ties.size()));
    const std::size_t chosen = ties[static_cast<std::size_t>(r)];
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (i != chosen && !listedBefore[i]) candidates[i]->ForgetPossibleMoves();
    return candidates[chosen];
}

} // namespace Chess::AI
