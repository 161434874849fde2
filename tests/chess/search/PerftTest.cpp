#include "chess/search/Perft.h"

#include <gtest/gtest.h>

namespace Chess::Search {
namespace {

TEST(SearchPerft, InitialPositionCountsOfTheGame) {
    // The first five counts are those of standard chess: no castling, promotion or en passant
    // difference can be reached this early.
    Position position;
    const std::uint64_t expected[] = {1, 20, 400, 8902, 197281, 4865609};
    for (int depth = 0; depth <= 5; ++depth)
        EXPECT_EQ(Perft::Count(position, depth), expected[depth]) << depth;
    EXPECT_EQ(position.Hash(), Position().Hash());
}

} // namespace
} // namespace Chess::Search
