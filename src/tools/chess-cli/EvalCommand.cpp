/*
 * Prints three scores of the position reached, one labelled line each. StartPosition has to run
 * before Positionals, because it takes --fen and its value out of the arguments.
 */
#include "Invocation.h"
#include "Position.h"

#include "chess/ai/BoardStateEvaluator.h"

namespace ChessCli {

int EvalCommand(Invocation& invocation) {
    using Chess::AI::BoardStateEvaluator;
    auto start = StartPosition(invocation);
    const auto state = PlayMoves(std::move(start), invocation.Positionals());
    invocation.out << "random " << BoardStateEvaluator::EvaluateRandomly(*state) << '\n'
                   << "figures " << BoardStateEvaluator::EvaluateByFigures(*state) << '\n'
                   << "position " << BoardStateEvaluator::EvaluateByPosition(*state) << '\n';
    return 0;
}

} // namespace ChessCli
