#pragma once

// The levels the bot table knows (BotSelector::Select gives a bot for exactly these), asked without
// the error line a failed selection writes.
constexpr int LowestBotLevel = 1;
constexpr int HighestBotLevel = 8;

constexpr bool HasBotLevel(int level) {
    return level >= LowestBotLevel && level <= HighestBotLevel;
}
