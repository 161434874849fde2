#pragma once

#include "chess/BoardState.h"

#include <cstdint>
#include <limits>

namespace Chess::AI {

// The minimax bots' search in its plainest form, over position records in list order: fail-soft
// alpha-beta with White maximising, and the smallest or largest 32-bit value for a side to move
// that has no move. Slow; the fast search is tested against it.
class ReferenceSearch {
public:
    ReferenceSearch() = delete;

    static constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

    // depth 0 scores state with EvaluateByPosition without looking at its moves. Each visited
    // position adds one to *visited when given.
    static std::int32_t EvaluateForState(const BoardState& state, std::int32_t depth, std::int32_t alpha,
                                         std::int32_t beta, std::uint64_t* visited = nullptr);
};

} // namespace Chess::AI
