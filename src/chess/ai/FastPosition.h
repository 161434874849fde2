#pragma once

#include "chess/BoardState.h"
#include "chess/search/Position.h"

#include <optional>
#include <string>

namespace Chess::AI {

// The position on the fast board, or nullopt (with the reason in error, when there is one) for a
// hand-made position the fast board does not hold, which the reference search then scores.
std::optional<Search::Position> FastPosition(const BoardState& state, std::string* error = nullptr);

} // namespace Chess::AI
