#pragma once

#include "chess/ai/Bot.h"

#include <memory>

namespace Chess::AI {

// The playing levels 1 to 8.
class BotSelector {
public:
    BotSelector() = delete;

    // A new bot for level, or nullptr (with "No bot for level N" in the log) outside 1..8.
    static std::unique_ptr<Bot> Select(int level);
};

} // namespace Chess::AI
