/*
 * Runs one bot on a position and reports the move, the time and the number of positions visited.
 * The constructor settles which evaluator scores the candidates and where its node count is read:
 * from the fast searcher, from a counter the reference search fills, or from neither. Choose
 * clears that count, times the choice and then reads it back.
 */
#include "MeasuredBot.h"

#include "chess/ai/BotSelector.h"
#include "chess/ai/MiniMaxEvaluator.h"
#include "chess/ai/MiniMaxerBot.h"
#include "chess/ai/ReferenceSearch.h"
#include "chess/ai/SampleMoveChoosers.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace ChessCli {

using namespace Chess;
using namespace Chess::AI;

MeasuredBot::MeasuredBot(int level, bool reference) : bot(BotSelector::Select(level)) {
    if (!bot) throw std::invalid_argument("no bot for level " + std::to_string(level));
    evaluator = bot->Evaluator();
    const auto* miniMaxer = dynamic_cast<const MiniMaxerBot*>(bot.get());
    // The candidate move itself is one ply and the evaluator looks miniMaxer->depth plies below
    // it, so a depth of 3 there is reported as 4.
    if (miniMaxer) depth = 1 + miniMaxer->depth;
    if (miniMaxer && reference) {
        const int below = miniMaxer->depth;
        // The lambda keeps the address of this object's own counter, so the object must stay where
        // it was constructed for as long as the evaluator is used.
        std::uint64_t* counter = &referenceNodes;
        evaluator = [below, counter](const BoardState& s) {
            return ReferenceSearch::EvaluateForState(s, below, ReferenceSearch::Lowest,
                                                     ReferenceSearch::Highest, counter);
        };
    } else if (miniMaxer) {
        // target() gives nullptr unless the evaluator holds exactly a MiniMaxEvaluator. The
        // searcher is reached through that stored object, so evaluator must not be reassigned
        // afterwards.
        search = &evaluator.target<MiniMaxEvaluator>()->Searcher();
    }
}

MeasuredBot::Choice MeasuredBot::Choose(const BoardState& state) {
    referenceNodes = 0;
    if (search) search->ResetStats();
    const auto begin = std::chrono::steady_clock::now();
    Choice choice;
    choice.chosen = SampleMoveChoosers::GetMoveByJustEvaluatingBoard(state, state.whiteTurnNext, evaluator);
    const auto end = std::chrono::steady_clock::now();
    choice.milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    // A bot that scores directly visits its candidates and nothing else.
    choice.nodes = search           ? search->Stats().nodes
                   : referenceNodes ? referenceNodes
                                    : state.InitPossibleMoves().size();
    return choice;
}

} // namespace ChessCli
