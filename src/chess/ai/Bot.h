#pragma once

#include "chess/ai/BoardEvaluator.h"

namespace Chess::AI {

// A bot is its scoring function; the move chooser does the rest.
class Bot {
public:
    explicit Bot(BoardEvaluator evaluator) : evaluator(std::move(evaluator)) {}
    // Bots are handed out through a Bot pointer (BotSelector::Select).
    virtual ~Bot() = default;

    const BoardEvaluator& Evaluator() const { return evaluator; }

protected:
    // For derived bots, which set evaluator in their own constructor.
    Bot() = default;

    BoardEvaluator evaluator;
};

} // namespace Chess::AI
