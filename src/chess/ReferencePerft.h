#pragma once

#include "chess/BoardState.h"

#include <cstdint>

namespace Chess {

// The number of move sequences of depth moves from state, found by listing BoardState successors
// the reference way (ComputePossibleMovesByScan) without keeping any list attached, so a deep count
// holds only one path of the tree at a time. depth 0 counts the position itself.
std::uint64_t ReferencePerft(const BoardState& state, int depth);

} // namespace Chess
