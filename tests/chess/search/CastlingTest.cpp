/*
 * Checks castling in the search's own move lister and in the Position it plays on. CastlingsListed
 * keeps only the moves flagged as castling and gives them as texts, which the table of positions
 * compares exactly, king's side first. The tests after the table set the has-moved flags by hand,
 * play castlings on a Position to check squares, rights and hash, and look at what a listed
 * castling says about its rook.
 */
#include "SearchTestSupport.h"

#include <gmock/gmock.h>

namespace Chess::Search {
namespace {

using namespace Testing;

struct CastlingCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* fen;
    std::vector<std::string> castlings; // the castling moves listed, king's side first
};

std::vector<std::string> CastlingsListed(const PlainPosition& plain) {
    std::string error;
    const auto listed = MoveLister::List(plain, &error);
    // An empty result is also the right answer for positions without castling, so a failed listing
    // has to be recorded here to be told apart from it.
    EXPECT_TRUE(listed.has_value()) << error;
    std::vector<std::string> result;
    if (!listed) return result;
    for (const ListedMove& m : *listed)
        if (m.isCastling) result.push_back(MoveText(m.from, m.to));
    return result;
}

std::vector<std::string> CastlingsListed(const char* fen) {
    return CastlingsListed(PlainFromFen(fen));
}

// Returns a reference into the caller's list, which must therefore outlive it and hold at least
// one move. With both sides open it gives the first one listed.
const ListedMove& TheCastling(const std::vector<ListedMove>& listed) {
    for (const ListedMove& m : listed)
        if (m.isCastling) return m;
    ADD_FAILURE() << "no castling listed";
    return listed.front();
}

class SearchCastling : public ::testing::TestWithParam<CastlingCase> {};

TEST_P(SearchCastling, ListsExactlyTheAllowedCastlings) {
    EXPECT_THAT(CastlingsListed(GetParam().fen), ::testing::ElementsAreArray(GetParam().castlings));
}

// The cases with a missing rook or another figure on a corner keep both rights in the FEN, so it
// is the corner square that closes the side. A rook on the b-file closes the queen's side although
// the king never crosses b1. PieceBetween needs two knights, on b1 and g1, to close both sides.
INSTANTIATE_TEST_SUITE_P(
    Rules, SearchCastling,
    ::testing::Values(
        CastlingCase{"BothOpen", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", {"e1 g1", "e1 c1"}},
        CastlingCase{"BlackBothOpen", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", {"e8 g8", "e8 c8"}},
        // A pawn that can step straight onto a passage square closes that side.
        CastlingCase{"PawnStepOntoG1", "4k3/8/8/8/8/8/6p1/R3K2R w KQ - 0 1", {"e1 c1"}},
        CastlingCase{"PawnStepOntoC1", "4k3/8/8/8/8/8/2p5/R3K2R w KQ - 0 1", {"e1 g1"}},
        CastlingCase{"WhitePawnStepOntoG8", "r3k2r/6P1/8/8/8/8/8/4K3 b kq - 0 1", {"e8 c8"}},
        // A pawn's diagonal onto an empty passage square does not count...
        CastlingCase{"PawnDiagonalsOntoD1AndF1", "4k3/8/8/8/8/8/4p3/R3K2R w KQ - 0 1", {"e1 g1", "e1 c1"}},
        CastlingCase{
            "WhitePawnDiagonalsOntoD8AndF8", "r3k2r/4P3/8/8/8/8/8/4K3 b kq - 0 1", {"e8 g8", "e8 c8"}},
        // ...but the king may not end on a square a pawn takes on.
        CastlingCase{"PawnTakesOnG1", "4k3/8/8/8/8/8/7p/R3K2R w KQ - 0 1", {"e1 c1"}},
        CastlingCase{"PawnTakesOnC8", "r3k2r/1P6/8/8/8/8/8/4K3 b kq - 0 1", {"e8 g8"}},
        // b1 must be untouched too, not only empty.
        CastlingCase{"KnightReachesB1", "4k3/8/8/8/8/n7/8/R3K2R w KQ - 0 1", {"e1 g1"}},
        CastlingCase{"RookReachesB1", "4k3/8/8/1r6/8/8/8/R3K2R w KQ - 0 1", {"e1 g1"}},
        CastlingCase{"BishopReachesF1", "4k3/8/b7/8/8/8/8/R3K2R w KQ - 0 1", {"e1 c1"}},
        CastlingCase{"EnemyKingNextToG1", "8/8/8/8/8/8/6k1/R3K2R w KQ - 0 1", {"e1 c1"}},
        CastlingCase{"InCheck", "4k3/8/8/8/4r3/8/8/R3K2R w KQ - 0 1", {}},
        CastlingCase{"PieceBetween", "4k3/8/8/8/8/8/8/RN2K1NR w KQ - 0 1", {}},
        CastlingCase{"KingHasMoved", "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", {}},
        CastlingCase{"OnlyQueenSideLeft", "4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", {"e1 c1"}},
        CastlingCase{"OnlyKingSideLeft", "4k3/8/8/8/8/8/8/R3K2R w K - 0 1", {"e1 g1"}},
        CastlingCase{"NoRookOnCorner", "4k3/8/8/8/8/8/8/4K2R w KQ - 0 1", {"e1 g1"}},
        CastlingCase{"OtherFigureOnCorner", "4k3/8/8/8/8/8/8/R3K2b w KQ - 0 1", {"e1 c1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The table's tests are registered as Rules/SearchCastling, so these plain tests form a suite of
// their own and need no parameter.
TEST(SearchCastling, FlagsAndHomeSquare) {
    // A king that never moved but stands elsewhere cannot castle whatever its flags say.
    PlainPosition plain = PlainFromFen("4k3/8/8/8/8/8/8/R2K3R w KQ - 0 1");
    // Set by hand so that the result does not depend on how the FEN reader treats KQ for a king on
    // d1.
    plain.whiteKingHasMoved = false;
    EXPECT_THAT(CastlingsListed(plain), ::testing::IsEmpty());

    // A rook flag closes only its own side.
    plain = PlainFromFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    // The same position with both rights open lists both castlings, so the flag alone makes the
    // difference.
    plain.whiteRookRightHasMoved = true;
    EXPECT_THAT(CastlingsListed(plain), ::testing::ElementsAre("e1 c1"));
}

TEST(SearchCastling, MovesBothFiguresAndClosesBothSides) {
    Position position = PositionFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    Play(position, {"e1 g1"});
    // SquareAt takes file, then rank, both from 0: (6, 0) is g1 and (5, 0) is f1.
    EXPECT_EQ(position.At(SquareAt(6, 0)), Figure::KingWhite);
    EXPECT_EQ(position.At(SquareAt(5, 0)), Figure::CastleWhite);
    EXPECT_EQ(position.At(SquareAt(7, 0)), Figure::Empty);
    EXPECT_EQ(position.At(SquareAt(4, 0)), Figure::Empty);
    // Castling on one side uses up both of White's rights. The whole value is compared, so a white
    // bit left over or a black bit lost would fail.
    EXPECT_EQ(position.CastlingRights(), Position::BlackKingSide | Position::BlackQueenSide);
    // Black has to take the queen's side: White's rook now on f1 reaches f8 along the open file.
    Play(position, {"e8 c8"});
    EXPECT_EQ(position.At(SquareAt(2, 7)), Figure::KingBlack);
    EXPECT_EQ(position.At(SquareAt(3, 7)), Figure::CastleBlack);
    EXPECT_EQ(position.At(SquareAt(0, 7)), Figure::Empty);
    EXPECT_EQ(position.CastlingRights(), 0);
    // The hash kept through both castlings must equal one computed afresh from the final position.
    EXPECT_EQ(position.Hash(), position.ComputeHash());
}

TEST(SearchCastling, ListedMoveDescribesTheRook) {
    // Copied into a local list because the reference taken below points into it.
    const auto listed = *MoveLister::List(PlainFromFen("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1"));
    const ListedMove& queenSide = TheCastling(listed);
    EXPECT_EQ(MoveText(queenSide.from, queenSide.to), "e1 c1");
    EXPECT_TRUE(queenSide.isCastling);
    EXPECT_EQ(queenSide.rookFrom, (Vec2i{0, 0}));
    EXPECT_EQ(queenSide.rookTo, (Vec2i{3, 0}));
    EXPECT_EQ(queenSide.moved, Figure::KingWhite);
    EXPECT_EQ(queenSide.captured, Figure::Empty);
    // The rook lands on d1 and gives check along the d-file.
    const auto check = *MoveLister::List(PlainFromFen("3k4/8/8/8/8/8/8/R3K3 w Q - 0 1"));
    EXPECT_EQ(TheCastling(check).to, (Vec2i{2, 0}));
    // A king cannot give check by its own move, so the lister has to look from the rook's new
    // square.
    EXPECT_TRUE(TheCastling(check).givesCheck);
}

} // namespace
} // namespace Chess::Search
