/*
 * Checks the move generator and its position type against boards whose answers are known, then
 * against each other in random play. Boards enter as FEN text through the helpers in Testing,
 * which give either a PlainPosition for MoveLister::List or a Position that can make and take back
 * moves. The fixed cases cover refused boards, promotion, en passant and hashing. The later tests
 * compare separate routes to the same result: CountLegal with GenerateLegal, the ordered generator
 * with a sort, and the running hash with one computed afresh.
 */
#include "SearchTestSupport.h"

#include <gmock/gmock.h>

#include <random>

namespace Chess::Search {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

// Both ways in must refuse the same boards: Position::FromPlain, which also has to give a reason
// in error, and MoveLister::List, called here without an error string.
TEST(SearchPosition, RefusesBoardsWithoutOneKingEachOrWithTheMoverInCheck) {
    struct Case {
        const char* why;
        PlainPosition plain;
    };
    // Tiles are indexed by rank and then file, both from zero, so [7][4] is e8 and [0][3] below is
    // d1. The FEN itself is sound; the fault is put in afterwards.
    PlainPosition noBlackKing = PlainFromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    noBlackKing.tiles[7][4] = Figure::Empty;
    PlainPosition twoWhiteKings = PlainFromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    twoWhiteKings.tiles[0][3] = Figure::KingWhite;
    // White to move while the black king stands attacked: Black's last move left it in check.
    PlainPosition moverInCheck = PlainFromFen("4k3/8/8/8/8/8/8/K3R3 w - - 0 1");
    PlainPosition badValue = PlainFromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    // The twelve figures take the values 1 to 12, so 13 is the first value past them.
    badValue.tiles[3][3] = static_cast<Figure>(13);
    for (const Case& c : {Case{"no black king", noBlackKing}, Case{"two white kings", twoWhiteKings},
                          Case{"mover in check", moverInCheck}, Case{"bad value", badValue}}) {
        std::string error;
        EXPECT_FALSE(Position::FromPlain(c.plain, &error).has_value()) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
        EXPECT_FALSE(MoveLister::List(c.plain).has_value()) << c.why;
    }
}

// A pawn reaching the last rank gives one entry per target square, with placed already holding the
// queen. The expected order also fixes that the capture is listed before the plain step, for White
// and for Black.
TEST(SearchPosition, PromotionIsOneMoveToAQueen) {
    const auto listed = *MoveLister::List(PlainFromFen("1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    std::vector<ListedMove> fromA7;
    for (const ListedMove& m : listed)
        if (m.from == Vec2i{0, 6}) fromA7.push_back(m);
    // The size and order are asserted fatally because the lines below index fromA7[0] and
    // fromA7[1].
    ASSERT_THAT(MoveTexts(fromA7), ElementsAre("a7 b8", "a7 a8"));
    EXPECT_TRUE(fromA7[0].isPromotion);
    EXPECT_EQ(fromA7[0].placed, Figure::QueenWhite);
    EXPECT_EQ(fromA7[0].captured, Figure::HorseBlack);
    EXPECT_TRUE(fromA7[0].givesCheck); // the new queen on b8 sees e8 along the rank
    EXPECT_TRUE(fromA7[1].isPromotion);
    EXPECT_EQ(fromA7[1].captured, Figure::Empty);
    EXPECT_FALSE(fromA7[1].givesCheck); // the knight on b8 stands in the way

    const auto black = *MoveLister::List(PlainFromFen("4k3/8/8/8/8/8/6p1/4K2R b - - 0 1"));
    std::vector<std::string> fromG2;
    for (const ListedMove& m : black)
        if (m.from == Vec2i{6, 1}) {
            // The texts are collected as well as checked, so a list with no move from g2 fails at
            // the ElementsAre below instead of passing with nothing examined.
            fromG2.push_back(MoveText(m.from, m.to));
            EXPECT_EQ(m.placed, Figure::QueenBlack);
        }
    EXPECT_THAT(fromG2, ElementsAre("g2 h1", "g2 g1"));
}

// Each case names one pawn's square and the full, ordered list of moves it may make, so a missing
// move fails as surely as an extra one.
TEST(SearchPosition, EnPassantCases) {
    struct Case {
        const char* name;
        const char* fen;
        const char* from;
        std::vector<std::string> expected;
    };
    // In the two diagonal cases the bishop, the e5 pawn and the king share a line. From h8 to a1
    // neither d6 nor e6 lies on it, so no move is left. From b8 to h2 the square d6 does, so
    // taking keeps the king covered while e6 would not.
    const Case cases[] = {
        {"Open", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", {"e5 d6", "e5 e6"}},
        {"StepWasLongAgo", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5", {"e5 e6"}},
        // Taking would empty the rank between the king and the rook.
        {"ExposesTheKingAlongTheRank", "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", "e5", {"e5 e6"}},
        // The pawn that just stepped gives check, and taking it en passant answers that check.
        {"TakesTheCheckingPawn", "8/8/8/5k2/3pP3/8/8/4K3 b - e3 0 1", "d4", {"d4 e3"}},
        {"PinnedAlongTheDiagonal", "7b/8/8/3pP3/8/8/8/K6k w - d6 0 1", "e5", {}},
        {"TakesAlongThePin", "1b6/8/8/3pP3/8/8/7K/k7 w - d6 0 1", "e5", {"e5 d6"}},
        {"BlackTakes", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4", {"e4 d3", "e4 e3"}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(ListedTexts(c.fen, c.from), ::testing::ElementsAreArray(c.expected)) << c.name;

    // En passant is the capture whose victim is not on the target square: the pawn goes to d6 but
    // the one taken stands on d5, which is (3, 4). That the move is listed at all is settled by
    // the case "Open" above.
    const auto listed = *MoveLister::List(PlainFromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"));
    for (const ListedMove& m : listed) {
        if (MoveText(m.from, m.to) != "e5 d6") continue;
        EXPECT_TRUE(m.isEnPassant);
        EXPECT_EQ(m.captured, Figure::PawnBlack);
        EXPECT_EQ(m.capturedAt, (Vec2i{3, 4}));
    }
}

// The base position has a white pawn on e5 able to take on d6, so its en passant square counts.
// The variants change the side to move, one castling right, the en passant square, or a rook's
// place together with its right.
TEST(SearchPosition, HashSeesSideCastlingAndEnPassant) {
    const std::uint64_t base = PositionFromFen("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1").Hash();
    const char* const differing[] = {
        "r3k2r/8/8/3pP3/8/8/8/R3K2R b KQkq - 0 1",
        "r3k2r/8/8/3pP3/8/8/8/R3K2R w Qkq d6 0 1",
        "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq - 0 1",
        "r3k2r/8/8/3pP3/8/8/8/R3K1R1 w Qkq d6 0 1",
    };
    for (const char* fen : differing) EXPECT_NE(PositionFromFen(fen).Hash(), base) << fen;

    // A two-square step that no pawn can answer leaves no en passant chance, so it hashes like the
    // same squares given without a last move.
    Position stepped;
    // After e2 e4 no black pawn stands on d4 or f4, so the step leaves NoSquare behind.
    Play(stepped, {"e2 e4"});
    EXPECT_EQ(stepped.EnPassantSquare(), NoSquare);
    EXPECT_EQ(stepped.Hash(),
              PositionFromFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1").Hash());
    // Now the white pawn on e5 stands beside f5 and can take on f6, which is SquareAt(5, 5). The
    // hash must equal that of a FEN which names f6.
    Play(stepped, {"d7 d5", "e4 e5", "f7 f5"});
    EXPECT_EQ(stepped.EnPassantSquare(), SquareAt(5, 5));
    EXPECT_EQ(stepped.Hash(),
              PositionFromFen("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1").Hash());
}

TEST(SearchPosition, CountMatchesTheListEverywhereOnTheWay) {
    // CountLegal is a separate path through the generator; perft relies on it at the last ply.
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"}) {
        Position position = PositionFromFen(fen);
        MoveList moves;
        position.GenerateLegal(moves);
        // The comparison is made one move deep, so the replies are counted in varied
        // circumstances, checks among them. Unmake has to restore the position before the next
        // move of the same list is tried.
        for (Move m : moves) {
            UndoInfo undo;
            position.Make(m, undo);
            MoveList replies;
            position.GenerateLegal(replies);
            EXPECT_EQ(position.CountLegal(), static_cast<int>(replies.Size()))
                << fen << " after " << MoveText(m);
            position.Unmake(m, undo);
        }
    }
}

} // namespace
} // namespace Chess::Search

namespace Chess::Search {
namespace {

using namespace Testing;

// The game's order comes from two separate paths, a direct one and a sort; random games must never
// tell them apart, and make/unmake must bring every position back exactly.
TEST(SearchPosition, OrderedListEqualsSortedListInRandomGames) {
    // The fixed seed makes the games repeat from run to run, so a failure reported by game and ply
    // can be found again.
    std::mt19937 random(7);
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"}) {
        for (int game = 0; game < 30; ++game) {
            Position position = PositionFromFen(fen);
            // A game stops after 120 plies even if moves remain, since random play may go on for
            // very long.
            for (int ply = 0; ply < 120; ++ply) {
                MoveList ordered;
                // The two lists are built from the same position. The size is asserted first so
                // that the loop below can index both by i, and the order must match entry by
                // entry, not just as a set.
                position.GenerateLegalInListOrder(ordered);
                MoveList sorted;
                position.GenerateLegal(sorted);
                position.SortInListOrder(sorted);
                ASSERT_EQ(ordered.Size(), sorted.Size()) << fen << " game " << game << " ply " << ply;
                for (std::size_t i = 0; i < ordered.Size(); ++i)
                    ASSERT_EQ(ordered[i], sorted[i])
                        << fen << " game " << game << " ply " << ply << " move " << i;
                // An empty list ends the game, and it also keeps the modulo below from dividing by
                // zero.
                if (ordered.Empty()) break;

                const Move m = ordered[random() % ordered.Size()];
                const Tiles before = position.ToTiles();
                const std::uint64_t hash = position.Hash();
                UndoInfo undo;
                position.Make(m, undo);
                // Make updates the hash step by step while ComputeHash works it out from the whole
                // position, so a forgotten update shows at the move that caused it.
                ASSERT_EQ(position.Hash(), position.ComputeHash()) << MoveText(m);
                position.Unmake(m, undo);
                ASSERT_EQ(position.ToTiles(), before) << MoveText(m);
                ASSERT_EQ(position.Hash(), hash) << MoveText(m);
                // The move was taken back for the checks above, so it is made again to carry the
                // game on to the next ply.
                position.Make(m, undo);
            }
        }
    }
}

} // namespace
} // namespace Chess::Search
