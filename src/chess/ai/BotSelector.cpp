/*
 * Turns a playing level into a new bot owned by the caller. Levels 1 to 3 wrap a plain scoring
 * function that looks no deeper than the candidate, and levels 4 to 8 search.
 */
#include "chess/ai/BotSelector.h"

#include "chess/Log.h"
#include "chess/ai/BoardStateEvaluator.h"
#include "chess/ai/MiniMaxerBot.h"

#include <string>

namespace Chess::AI {

std::unique_ptr<Bot> BotSelector::Select(int level) {
    switch (level) {
    case 1:
        return std::make_unique<Bot>(&BoardStateEvaluator::EvaluateRandomly);
    case 2:
        return std::make_unique<Bot>(&BoardStateEvaluator::EvaluateByFigures);
    case 3:
        return std::make_unique<Bot>(&BoardStateEvaluator::EvaluateByPosition);
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        // Level 4 searches one ply below each candidate, level 8 five.
        return std::make_unique<MiniMaxerBot>(level - 3);
    default:
        Log::Error("No bot for level " + std::to_string(level));
        // The caller has to test for this null before using the bot.
        return nullptr;
    }
}

} // namespace Chess::AI
