#pragma once

#include "chess/BoardState.h"
#include "chess/search/PlainPosition.h"

#include <optional>

namespace Chess {

// The fast board's view of a position: the squares, the castling memory, the turn and the last move.
// Empty for what only a hand-made board holds (no clear side to move, a pawn on a back rank),
// which the reference road answers instead.
std::optional<Search::PlainPosition> ToPlainPosition(const BoardState& board);

} // namespace Chess
