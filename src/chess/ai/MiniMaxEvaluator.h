#pragma once

#include "chess/BoardState.h"
#include "chess/search/Searcher.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Chess::AI {

// A minimax bot's scoring function: the exact minimax value of a position at the bot's depth. It
// shares the bot's search (and its tables) rather than pointing at the bot, so it stays valid when
// copied out of the bot, and nothing points back from the search to the bot.
class MiniMaxEvaluator {
public:
    explicit MiniMaxEvaluator(std::shared_ptr<Search::Searcher> searcher) : searcher(std::move(searcher)) {}

    std::int32_t operator()(const BoardState& state) const;

    int Depth() const { return searcher->Depth(); }
    Search::Searcher& Searcher() const { return *searcher; }

    // The indices of the candidates whose value is best for the chooser (highest when
    // bestForWhite), in list order: the ties the chooser would collect by scoring each one with this
    // evaluator. nullopt when some candidate cannot be put on the fast board.
    std::optional<std::vector<std::size_t>> BestCandidates(const BoardStateList& candidates,
                                                           bool bestForWhite) const;

private:
    std::shared_ptr<Search::Searcher> searcher;
};

} // namespace Chess::AI
