#pragma once

#include "chess/BoardState.h"
#include "chess/search/PlainPosition.h"
#include "chess/search/Position.h"

#include <optional>
#include <string>

namespace Chess::AI {

// The fast board's view of a position: squares, side to move, castling memory and the last move's
// squares (all en passant needs).
Search::PlainPosition PlainOf(const BoardState& state);

// nullopt (with the reason in error) for a position the fast board cannot hold, such as a board
// without exactly one king of each colour.
std::optional<Search::Position> FastPosition(const BoardState& state, std::string* error = nullptr);

} // namespace Chess::AI
