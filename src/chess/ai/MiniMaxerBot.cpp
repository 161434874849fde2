/*
 * Gives the bot an evaluator that holds its own searcher, created at the bot's depth.
 */
#include "chess/ai/MiniMaxerBot.h"

#include "chess/ai/MiniMaxEvaluator.h"

#include <algorithm>
#include <memory>

namespace Chess::AI {

MiniMaxerBot::MiniMaxerBot(std::int32_t depth) : depth(std::max<std::int32_t>(0, depth)) {
    // this->depth is the clamped member; plain depth would be the raw parameter.
    evaluator = MiniMaxEvaluator(std::make_shared<Search::Searcher>(this->depth));
}

} // namespace Chess::AI
