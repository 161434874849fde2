#pragma once

#include "chess/ai/Bot.h"

#include <cstdint>

namespace Chess::AI {

// Scores a candidate by minimax depth plies below it, EvaluateByPosition at the leaves.
class MiniMaxerBot : public Bot {
public:
    // A depth below 0 counts as 0: the candidate's own score.
    explicit MiniMaxerBot(std::int32_t depth);

    const std::int32_t depth;
};

} // namespace Chess::AI
