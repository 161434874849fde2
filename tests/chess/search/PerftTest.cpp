#include "SearchTestSupport.h"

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

// The game's own counts, confirmed by walking the scanning rules to the same depth. Several differ from
// standard perft tables: promotion is to a queen only, castling asks whether the passage could be
// moved onto (so b1 and b8 matter, pawn diagonals do not), and two bare kings have no moves.
TEST(SearchPerft, CountsOfTheGameOnKnownPositions) {
    struct Case {
        const char* fen;
        int depth;
        std::uint64_t nodes;
    };
    const Case cases[] = {
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4069464},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 320797},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 1806790},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
        {"r3k2r/8/8/8/8/8/6p1/R3K2R w KQkq - 0 1", 4, 295274},
        {"r3k2r/1p6/8/8/8/n7/2P4p/R3K2R w KQkq - 0 1", 4, 193111},
    };
    for (const Case& c : cases) {
        Position position = Testing::PositionFromFen(c.fen);
        EXPECT_EQ(Perft::Count(position, c.depth), c.nodes) << c.fen;
    }
}

TEST(SearchPerft, DivideFollowsTheListOrderAndSumsToTheCount) {
    Position position;
    const std::vector<Perft::Entry> entries = Perft::Divide(position, 3);
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front().from, (Vec2i{0, 1}));
    EXPECT_EQ(entries.front().to, (Vec2i{0, 2}));
    EXPECT_EQ(entries[2].from, (Vec2i{1, 0})); // b1 c3 comes third
    EXPECT_EQ(entries[2].to, (Vec2i{2, 2}));
    std::uint64_t total = 0;
    for (const Perft::Entry& e : entries) total += e.nodes;
    EXPECT_EQ(total, 8902u);

    std::string error;
    PlainPosition noKings;
    EXPECT_FALSE(Perft::Count(noKings, 2, &error).has_value());
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace Chess::Search
