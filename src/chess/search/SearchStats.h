#pragma once

#include <cstdint>

namespace Chess::Search {

// What a search did, for benchmarks and for comparing searches: every position scored or expanded
// counts as one visited node.
struct SearchStats {
    std::uint64_t nodes = 0;
    std::uint64_t ttHits = 0;
    std::uint64_t reSearches = 0;
};

} // namespace Chess::Search
