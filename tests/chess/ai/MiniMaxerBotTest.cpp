#include "BotTestSupport.h"

#include "chess/ai/BoardStateEvaluator.h"
#include "chess/ai/MiniMaxerBot.h"
#include "chess/ai/ReferenceSearch.h"

#include <gtest/gtest.h>

#include <memory>

namespace Chess::AI {
namespace {

using Testing::PlayFromStart;

TEST(MiniMaxerBot, ItsEvaluatorOutlivesTheBot) {
    // The game copies the evaluator out of the bot; the copy must not point back into it.
    BoardEvaluator evaluator;
    {
        const MiniMaxerBot bot(2);
        evaluator = bot.Evaluator();
    }
    const auto state = PlayFromStart({"e2 e4", "e7 e5", "g1 f3"});
    EXPECT_EQ(evaluator(*state), ReferenceSearch::EvaluateForState(*state, 2, ReferenceSearch::Lowest,
                                                                   ReferenceSearch::Highest));
}

TEST(MiniMaxerBot, DepthZeroOrBelowScoresThePositionItself) {
    // Without a floor a negative depth would recurse until the game ends.
    const auto state = PlayFromStart({"e2 e4", "d7 d5"});
    for (int depth : {0, -3}) {
        const MiniMaxerBot bot(depth);
        EXPECT_EQ(bot.depth, 0);
        EXPECT_EQ(bot.Evaluator()(*state), BoardStateEvaluator::EvaluateByPosition(*state));
        EXPECT_EQ(ReferenceSearch::EvaluateForState(*state, depth, ReferenceSearch::Lowest,
                                                    ReferenceSearch::Highest),
                  BoardStateEvaluator::EvaluateByPosition(*state));
    }
}

TEST(MiniMaxerBot, ReferenceSearchListsNothingOntoThePositions) {
    // The search walks lists it does not keep: only what was listed before stays listed.
    const auto state = std::make_shared<const BoardState>(*InitialState(), "e2 e4",
                                                          BoardState::ConstructType::IgnorePossibleMoves);
    ReferenceSearch::EvaluateForState(*state, 3, ReferenceSearch::Lowest, ReferenceSearch::Highest);
    EXPECT_EQ(state->PossibleMoves(), nullptr);
    const BoardStateList& listed = state->InitPossibleMoves();
    MiniMaxerBot(3).Evaluator()(*state);
    ReferenceSearch::EvaluateForState(*state, 3, ReferenceSearch::Lowest, ReferenceSearch::Highest);
    for (const auto& c : listed) EXPECT_EQ(c->PossibleMoves(), nullptr) << *c->lastMove;
}

} // namespace
} // namespace Chess::AI
