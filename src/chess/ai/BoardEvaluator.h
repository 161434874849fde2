#pragma once

#include "chess/BoardState.h"

#include <cstdint>
#include <functional>

namespace Chess::AI {

// A score for a position, positive when it favours White.
using BoardEvaluator = std::function<std::int32_t(const BoardState&)>;

} // namespace Chess::AI
