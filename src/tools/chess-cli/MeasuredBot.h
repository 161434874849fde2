#pragma once

#include "chess/BoardState.h"
#include "chess/ai/Bot.h"
#include "chess/search/Searcher.h"

#include <cstdint>
#include <memory>

namespace ChessCli {

// One bot of the level table with a way to read what its last choice cost.
class MeasuredBot {
public:
    struct Choice {
        Chess::BoardStatePtr chosen; // nullptr when the position has no move
        double milliseconds = 0;
        std::uint64_t nodes = 0; // positions visited
    };

    // reference: a minimax level walks the position objects instead of the fast board.
    // std::invalid_argument outside 1..8 (the level table has logged why).
    MeasuredBot(int level, bool reference);

    Choice Choose(const Chess::BoardState& state);
    // The score of a position as this bot sees it, positive for White.
    std::int32_t Score(const Chess::BoardState& state) const { return evaluator(state); }
    // Plies looked ahead from the position the bot moves in.
    int Depth() const { return depth; }

private:
    std::unique_ptr<Chess::AI::Bot> bot;
    Chess::AI::BoardEvaluator evaluator;
    Chess::Search::Searcher* search = nullptr;
    std::uint64_t referenceNodes = 0;
    int depth = 1;
};

} // namespace ChessCli
