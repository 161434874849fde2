/*
 * Pins the lookup tables that translate between square names, indices 0 to 63 and coordinates,
 * then the shared starting position. x counts files and y counts ranks, both from zero, and the
 * index is 8 * y + x. The tables are compared with hand-picked squares, with one another over the
 * whole board, and with names and coordinates that lie off it.
 */
#include "chess/BoardCoords.h"
#include "chess/InitialPosition.h"

#include <gtest/gtest.h>

namespace Chess {
namespace {

TEST(BoardCoords, TablesAgreeOnEverySquareName) {
    struct Case {
        const char* name;
        int index;
        Vec2i coord;
    };
    // For e4 the file gives x = 4 and the rank gives y = 3, hence index 8 * 3 + 4 = 28.
    for (const Case c :
         {Case{"a1", 0, {0, 0}}, Case{"h1", 7, {7, 0}}, Case{"a2", 8, {0, 1}}, Case{"e2", 12, {4, 1}},
          Case{"e4", 28, {4, 3}}, Case{"a8", 56, {0, 7}}, Case{"h8", 63, {7, 7}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoardCoords::nameToIndex().at(c.name), c.index);
        EXPECT_EQ(BoardCoords::indexToName()[c.index], c.name);
        EXPECT_EQ(BoardCoords::indexToCoord()[c.index], c.coord);
        EXPECT_EQ(BoardCoords::nameToCoord().at(c.name), c.coord);
        EXPECT_EQ(BoardCoords::coordToName().at(c.coord), c.name);
        EXPECT_EQ(BoardCoords::ParseName(c.name), c.coord);
    }
}

TEST(BoardCoords, TablesHoldExactlyTheSquaresAndSurviveASecondSetup) {
    BoardCoords::Setup();
    // This must be a copy: a reference would compare the table with itself after the second Setup.
    const auto before = BoardCoords::nameToCoord();
    BoardCoords::Setup();
    EXPECT_TRUE(BoardCoords::IsSetUp());
    EXPECT_EQ(BoardCoords::nameToCoord(), before);
    EXPECT_EQ(BoardCoords::nameToIndex().size(), 64u);
    EXPECT_EQ(BoardCoords::nameToCoord().size(), 64u);
    EXPECT_EQ(BoardCoords::coordToName().size(), 64u);
    for (int i = 0; i < 64; ++i) {
        const Vec2i c = BoardCoords::indexToCoord()[i];
        EXPECT_EQ(8 * c.y + c.x, i);
        // Getting every index back from its name also proves that no two indices share a name.
        EXPECT_EQ(BoardCoords::nameToIndex().at(BoardCoords::indexToName()[i]), i);
    }
}

TEST(BoardCoords, NonSquaresAreNotFound) {
    for (const char* name : {"E2", "e9", "i1", "e", "", "e22", "a0"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(BoardCoords::nameToCoord().count(name), 0u);
        EXPECT_THROW((void)BoardCoords::nameToIndex().at(name), std::out_of_range);
        EXPECT_FALSE(BoardCoords::ParseName(name).has_value());
    }
    // By arithmetic alone (8, 0) would become index 8, which is a2, so the lookup has to refuse a
    // coordinate beyond the edge rather than wrap to the next rank.
    EXPECT_THROW((void)BoardCoords::coordToName().at(Vec2i{8, 0}), std::out_of_range);
    EXPECT_THROW((void)BoardCoords::coordToName().at(Vec2i{0, -1}), std::out_of_range);
}

TEST(InitialPosition, HoldsTheStartingArmiesAndIsSharedUntouched) {
    // Tiles are indexed rank first: [0][3] is d1 and [7][4] is e8.
    EXPECT_EQ(initialTiles[0][3], Figure::QueenWhite);
    EXPECT_EQ(initialTiles[0][4], Figure::KingWhite);
    EXPECT_EQ(initialTiles[7][4], Figure::KingBlack);
    EXPECT_EQ(initialTiles[6][0], Figure::PawnBlack);
    EXPECT_EQ(initialTiles[3][4], Figure::Empty);
    // Each black code is the white one plus 6, as with the pawns, 1 and 7. Plain numbers make a
    // reordering of the Figure values fail here, which the enum names would not notice.
    const int row0[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    const int row7[8] = {10, 8, 9, 11, 12, 9, 8, 10};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(ToInt(initialTiles[0][x]), row0[x]);
        EXPECT_EQ(ToInt(initialTiles[1][x]), 1);
        for (int y = 2; y <= 5; ++y) EXPECT_EQ(initialTiles[y][x], Figure::Empty);
        EXPECT_EQ(ToInt(initialTiles[6][x]), 7);
        EXPECT_EQ(ToInt(initialTiles[7][x]), row7[x]);
    }

    const BoardState& s = *InitialState();
    EXPECT_EQ(&s, InitialState().get());
    EXPECT_TRUE(s.GetTiles() == initialTiles);
    EXPECT_FALSE(s.lastMove.has_value());
    EXPECT_FALSE(s.lastMovedFrom.has_value());
    EXPECT_TRUE(s.whiteTurnNext);
    EXPECT_FALSE(s.blackTurnNext || s.lastMoveByWhite || s.lastMoveByBlack || s.isCheck);
    EXPECT_TRUE(s.IsLegal);
    EXPECT_TRUE(s.KilledWhites.empty() && s.KilledBlacks.empty());
}

} // namespace
} // namespace Chess
