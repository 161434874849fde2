/*
 * Fixes the order in which the search lists its moves, not only which moves it lists. ListedTexts
 * turns a Position or a FEN into move texts, if wanted for one start square, and the tests compare
 * them element by element. Many expected lists are the same as those in
 * tests/chess/rules/RulesTest.cpp, which holds both move generators to one order. The remaining
 * tests play moves on a Position first, to see what earlier moves do to castling and en passant,
 * or check positions with hardly any figures left.
 */
#include "SearchTestSupport.h"

#include <gmock/gmock.h>

namespace Chess::Search {
namespace {

using namespace Testing;
using ::testing::ElementsAreArray;

TEST(SearchListOrder, InitialPositionPawnBeforeKnightOnEachFile) {
    // A default Position is the starting position, and Play changes it in place, so the second
    // list below belongs to Black.
    Position position;
    EXPECT_THAT(ListedTexts(position),
                ElementsAreArray({"a2 a3", "a2 a4", "b1 c3", "b1 a3", "b2 b3", "b2 b4", "c2 c3",
                                  "c2 c4", "d2 d3", "d2 d4", "e2 e3", "e2 e4", "f2 f3", "f2 f4",
                                  "g1 h3", "g1 f3", "g2 g3", "g2 g4", "h2 h3", "h2 h4"}));
    Play(position, {"e2 e4"});
    EXPECT_THAT(ListedTexts(position),
                ElementsAreArray({"a7 a6", "a7 a5", "b7 b6", "b7 b5", "b8 c6", "b8 a6", "c7 c6",
                                  "c7 c5", "d7 d6", "d7 d5", "e7 e6", "e7 e5", "f7 f6", "f7 f5",
                                  "g7 g6", "g7 g5", "g8 h6", "g8 f6", "h7 h6", "h7 h5"}));
}

struct FromSquareCase {
    // Used as the test's name, so only letters, digits and underscores will do.
    const char* name;
    const char* fen;
    const char* from;
    std::vector<std::string> expected;
};

class SearchListOrderFrom : public ::testing::TestWithParam<FromSquareCase> {};

TEST_P(SearchListOrderFrom, CandidateOrderOfTheFigure) {
    const FromSquareCase& c = GetParam();
    EXPECT_THAT(ListedTexts(c.fen, c.from), ElementsAreArray(c.expected));
}

// RookStopsAtBlockers shows how blocking thins out the paired order. For each index the file's
// square comes before the rank's: index 0 gives d1 but not a4, because the rook's own pawn stands
// on b4, and index 1 gives only d2 for the same reason. Index 2 gives d3 and c4. Index 4 takes the
// pawn on d5 and then gives e4, index 5 has only f4 left, index 6 takes the knight on g4, and
// index 7 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Figures, SearchListOrderFrom,
    ::testing::Values(
        // Captures to the right, then to the left, then the pushes.
        FromSquareCase{"PawnCapturesThenPushes",
                       "4k3/8/8/8/8/p1n5/1P6/4K3 w - - 0 1",
                       "b2",
                       {"b2 c3", "b2 a3", "b2 b3", "b2 b4"}},
        FromSquareCase{"BlackPawnMirrors",
                       "4k3/1p6/P1N5/8/8/8/8/4K3 b - - 0 1",
                       "b7",
                       {"b7 c6", "b7 a6", "b7 b6", "b7 b5"}},
        // Diagonals by target file, the rising one first; then files and ranks by index.
        FromSquareCase{"QueenDiagonalsThenLines",
                       "1k6/8/8/8/3Q4/8/K7/8 w - - 0 1",
                       "d4",
                       {"d4 a1", "d4 a7", "d4 b2", "d4 b6", "d4 c3", "d4 c5", "d4 e5", "d4 e3", "d4 f6",
                        "d4 f2", "d4 g7", "d4 g1", "d4 h8", "d4 d1", "d4 a4", "d4 d2", "d4 b4", "d4 d3",
                        "d4 c4", "d4 d5", "d4 e4", "d4 d6", "d4 f4", "d4 d7", "d4 g4", "d4 d8", "d4 h4"}},
        FromSquareCase{"Knight",
                       "1k6/8/8/8/3N4/8/K7/8 w - - 0 1",
                       "d4",
                       {"d4 f5", "d4 b5", "d4 f3", "d4 b3", "d4 e6", "d4 c6", "d4 e2", "d4 c2"}},
        FromSquareCase{"RookStopsAtBlockers",
                       "1k6/8/8/3p4/1P1R2n1/8/K7/8 w - - 0 1",
                       "d4",
                       {"d4 d1", "d4 d2", "d4 d3", "d4 c4", "d4 d5", "d4 e4", "d4 f4", "d4 g4"}},
        FromSquareCase{"KingStepsThenCastlings",
                       "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
                       "e1",
                       {"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2", "e1 g1", "e1 c1"}},
        // The pawn on e2 takes on d1 and f1 yet cannot move onto them, so both castlings pass.
        FromSquareCase{"PawnDiagonalLeavesCastlingOpen",
                       "4k3/8/8/8/8/8/4p3/R3K2R w KQ - 0 1",
                       "e1",
                       {"e1 d2", "e1 e2", "e1 f2", "e1 g1", "e1 c1"}},
        FromSquareCase{"KnightReachingB1StopsQueenSide",
                       "4k3/8/8/8/8/n7/8/R3K2R w KQ - 0 1",
                       "e1",
                       {"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2", "e1 g1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchListOrder, NoCastlingInCheck) {
    // The step to e2 is missing as well, since it stays on the checking rook's file.
    EXPECT_THAT(ListedTexts("4k3/8/8/8/4r3/8/8/R3K2R w KQ - 0 1", "e1"),
                ElementsAreArray({"e1 d1", "e1 d2", "e1 f1", "e1 f2"}));
}

TEST(SearchListOrder, RookBackOnItsCornerMayCastle) {
    Position position = PositionFromFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    // Black's king steps away and back only to pass the turn, so the starting squares return with
    // White to move.
    Play(position, {"h1 h2", "e8 d8", "h2 h1", "d8 e8"});
    EXPECT_THAT(ListedTexts(position), ::testing::Contains("e1 g1"));
}

TEST(SearchListOrder, AnyRookOnTheCornerWillDo) {
    // The a-file rook walks round to h1 after the h-file rook has gone: king's side is open again,
    // the queen's side is not (a1 is empty).
    Position position = PositionFromFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    // The first rook goes on to g5 so that h2 and h1 are free. The second goes by way of the
    // second rank because its own king on e1 blocks the first. White's king never moves, which
    // keeps castling possible at all.
    Play(position,
         {"h1 h5", "e8 d8", "h5 g5", "d8 e8", "a1 a2", "e8 d8", "a2 h2", "d8 e8", "h2 h1", "e8 d8"});
    const auto texts = ListedTexts(position);
    EXPECT_THAT(texts, ::testing::Contains("e1 g1"));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains("e1 c1")));
}

TEST(SearchListOrder, EnPassantOnlyRightAfterTheDoubleStep) {
    Position position;
    Play(position, {"e2 e4", "a7 a6", "e4 e5", "d7 d5"});
    std::vector<std::string> fromE5;
    for (const std::string& t : ListedTexts(position))
        if (t.starts_with("e5")) fromE5.push_back(t);
    // The black pawn passed over d6, so the capture lands there, ahead of the push.
    EXPECT_THAT(fromE5, ElementsAreArray({"e5 d6", "e5 e6"}));

    // Carries on with the same Position. White passes up the capture, and after one more move by
    // each side it is gone, though the pawns on d5 and e5 have not moved.
    Play(position, {"a2 a3", "a6 a5"});
    fromE5.clear();
    for (const std::string& t : ListedTexts(position))
        if (t.starts_with("e5")) fromE5.push_back(t);
    EXPECT_THAT(fromE5, ElementsAreArray({"e5 e6"}));
}

TEST(SearchListOrder, BareKingsHaveNoMoves) {
    // The kings do have free squares here. The list is left empty because nothing else is on the
    // board, so an empty list alone does not mean mate or stalemate.
    EXPECT_TRUE(ListedTexts("8/8/4k3/8/8/8/8/4K3 w - - 0 1").empty());
    EXPECT_TRUE(ListedTexts("8/8/4k3/8/8/8/8/4K3 b - - 0 1").empty());
    // One pawn left anywhere and the kings move again.
    EXPECT_THAT(ListedTexts("8/8/4k3/8/8/8/p7/4K3 w - - 0 1"),
                ElementsAreArray({"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2"}));
}

} // namespace
} // namespace Chess::Search
