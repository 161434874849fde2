/*
 * Counts move sequences by recursion over freshly scanned successor lists.
 */
#include "chess/ReferencePerft.h"

namespace Chess {

std::uint64_t ReferencePerft(const BoardState& state, int depth) {
    if (depth <= 0) return 1;
    const BoardStateList moves = state.ComputePossibleMovesByScan();
    // The last level is taken from the list's size, which saves a call per leaf.
    if (depth == 1) return moves.size();
    std::uint64_t count = 0;
    for (const BoardStatePtr& next : moves) count += ReferencePerft(*next, depth - 1);
    return count;
}

} // namespace Chess
