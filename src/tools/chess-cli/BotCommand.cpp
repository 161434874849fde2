/*
 * Picks one bot's move for a position and prints it, after the score of each candidate if asked.
 * The position comes from the start options with the positional moves played on it. The level's
 * evaluator, or the reference search in its place, then serves both the scores and the final
 * choice.
 */
#include "BotArguments.h"
#include "BotLog.h"
#include "Invocation.h"
#include "Position.h"
#include "UsageError.h"

#include "chess/Random.h"
#include "chess/ai/BotSelector.h"
#include "chess/ai/MiniMaxerBot.h"
#include "chess/ai/ReferenceSearch.h"
#include "chess/ai/SampleMoveChoosers.h"

#include <cstdint>
#include <limits>

namespace ChessCli {

int BotCommand(Invocation& invocation) {
    using namespace Chess;
    using namespace Chess::AI;
    const BotLog log(invocation.err, "bot");
    const auto level = TakeLevel(invocation);
    if (!level) throw UsageError("bot needs --level L, a level from 1 to 8");
    const auto seed = TakeInteger(invocation, "--seed", 0, std::numeric_limits<std::uint32_t>::max());
    const bool scores = invocation.TakeFlag("--scores");
    const bool reference = invocation.TakeFlag("--reference");
    if (reference) RefuseReferenceWithoutSearch(*level);
    // Kept as a statement of its own because the order in which a call's arguments are evaluated
    // is unspecified; here the start is settled before the positionals are read.
    auto start = StartPosition(invocation);
    const auto state = PlayMoves(std::move(start), invocation.Positionals());

    const auto bot = BotSelector::Select(*level);
    if (!bot) return 2; // the level table has said why
    BoardEvaluator evaluator = bot->Evaluator();
    // Only a MiniMaxerBot has a depth to hand to the reference search; a bot of another type keeps
    // its own evaluator.
    if (const auto* miniMaxer = dynamic_cast<const MiniMaxerBot*>(bot.get()); miniMaxer && reference) {
        const int depth = miniMaxer->depth;
        // Takes the depth by value, so the evaluator does not refer back to the bot.
        evaluator = [depth](const BoardState& s) {
            return ReferenceSearch::EvaluateForState(s, depth, ReferenceSearch::Lowest,
                                                     ReferenceSearch::Highest);
        };
    }

    const BoardStateList& candidates = state->InitPossibleMoves();
    // Checked before the choice, whose result is dereferenced without a null test.
    if (candidates.empty()) throw UsageError("the position has no legal move");
    if (scores)
        for (const BoardStatePtr& c : candidates) {
            c->InitPossibleMoves();
            invocation.out << *c->lastMove << ' ' << evaluator(*c) << '\n';
        }
    // Seeded after the scores, so any random numbers drawn while scoring cannot change the move
    // chosen. Without --seed nothing is seeded here.
    if (seed) Random::Seed(static_cast<std::uint32_t>(*seed));
    const BoardStatePtr chosen =
        SampleMoveChoosers::GetMoveByJustEvaluatingBoard(*state, state->whiteTurnNext, evaluator);
    invocation.out << *chosen->lastMove << '\n';
    return 0;
}

} // namespace ChessCli
