#include "BotTestSupport.h"

#include "chess/BoardSetup.h"
#include "chess/ai/BoardStateEvaluator.h"

#include <gtest/gtest.h>

namespace Chess::AI {
namespace {

using Testing::PlayFromStart;
using E = BoardStateEvaluator;

struct ScoreCase {
    std::vector<std::string> moves;
    std::int32_t figures;
    std::int32_t position;
};

class ScoresAfterMoves : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoresAfterMoves, MaterialAndPosition) {
    const auto state = PlayFromStart(GetParam().moves);
    EXPECT_EQ(E::EvaluateByFigures(*state), GetParam().figures);
    EXPECT_EQ(E::EvaluateByPosition(*state), GetParam().position);
    EXPECT_EQ(E::EvaluateRandomly(*state), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Openings, ScoresAfterMoves,
    ::testing::Values(ScoreCase{{}, 0, 0},
                      // the pawn's bonus goes from -25 to 25
                      ScoreCase{{"e2 e4"}, 0, 50}, ScoreCase{{"e2 e4", "d7 d5"}, 0, 0},
                      ScoreCase{{"e2 e4", "d7 d5", "e4 d5"}, 100, 128}, ScoreCase{{"g1 f3"}, 0, 50},
                      // the black knight's table is not White's mirror, but b8 and c6 are regular cells
                      ScoreCase{{"b1 c3", "b8 c6"}, 0, 0}, ScoreCase{{"g1 f3", "g8 f6"}, 0, 0},
                      // a black knight on b4 gets 0 where White's mirrored table would give -5
                      ScoreCase{{"e2 e4", "b8 c6", "d2 d4", "c6 b4"}, 0, 60}));

TEST(BoardStateEvaluator, PositionsWithoutMovesStillScore) {
    // Fool's mate: White has no move. The scores neither need nor list the moves.
    const auto before = PlayFromStart({"f2 f3", "e7 e5", "g2 g4"});
    const BoardState mated(*before, "d8 h4", BoardState::ConstructType::IgnorePossibleMoves);
    EXPECT_EQ(E::EvaluateRandomly(mated), 1);
    EXPECT_EQ(E::EvaluateByFigures(mated), 0);
    EXPECT_EQ(E::EvaluateByPosition(mated), -20 - 50 - 10); // the queen's d8 and h4 are both worth 5
    EXPECT_EQ(mated.PossibleMoves(), nullptr);
    EXPECT_TRUE(mated.InitPossibleMoves().empty());

    BoardSetup bare;
    bare.tiles[0][4] = Figure::KingWhite;
    bare.tiles[7][4] = Figure::KingBlack;
    const BoardState kings(bare);
    EXPECT_EQ(E::EvaluateRandomly(kings), 1);
    EXPECT_EQ(E::EvaluateByFigures(kings), 0);
    // e1: 0 for White, e8: -(0) for Black
    EXPECT_EQ(E::EvaluateByPosition(kings), 0);
}

TEST(BoardStateEvaluator, SingleFiguresScoreTheirValuePlusTheirSquare) {
    // A lone figure next to the two kings on squares with known bonuses (the kings' cancel out:
    // a1 is 20 for White, a8 is -20 for Black).
    struct Case {
        Figure figure;
        int x, y;
        std::int32_t position;
    } cases[] = {
        {Figure::PawnWhite, 3, 1, 100 - 25},  {Figure::PawnBlack, 3, 6, -100 + 25},
        {Figure::QueenWhite, 2, 1, 900 + 5},  {Figure::QueenBlack, 2, 6, -900 - 5},
        {Figure::CastleWhite, 3, 0, 500 + 9}, {Figure::HorseBlack, 1, 2, -320 - 5},
        {Figure::HorseBlack, 6, 3, -320 + 0}, {Figure::HorseWhite, 1, 2, 320 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FigureName(c.figure) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        Tiles tiles{};
        tiles[0][0] = Figure::KingWhite;
        tiles[7][0] = Figure::KingBlack;
        tiles[c.y][c.x] = c.figure;
        EXPECT_EQ(E::PositionOf(tiles), c.position);
        EXPECT_EQ(E::FiguresOf(tiles), E::pieceValues[c.figure]);
    }
}

TEST(BoardStateEvaluator, TablesFollowTheirRules) {
    EXPECT_EQ(E::pieceValues[Figure::Empty], 0);
    const std::int32_t white[] = {100, 320, 330, 500, 900, 20000};
    for (int kind = 1; kind <= 6; ++kind) {
        EXPECT_EQ(E::pieceValues[static_cast<Figure>(kind)], white[kind - 1]);
        EXPECT_EQ(E::pieceValues[static_cast<Figure>(kind + 6)], -white[kind - 1]);
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(E::positionBonusValues[Figure::Empty][y][x], 0);

    // Black's tables mirror White's, except for eight cells of the knight's: the b- and g-files
    // of rank indices 2 to 5.
    int irregular = 0;
    for (int kind = 1; kind <= 6; ++kind) {
        const Figure w = static_cast<Figure>(kind);
        const Figure b = static_cast<Figure>(kind + 6);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const std::int32_t mirrored = -E::positionBonusValues[w][7 - y][x];
                const std::int32_t actual = E::positionBonusValues[b][y][x];
                const bool knightCell = b == Figure::HorseBlack && (x == 1 || x == 6) && y >= 2 && y <= 5;
                if (knightCell) {
                    EXPECT_NE(actual, mirrored) << x << "," << y;
                    ++irregular;
                } else {
                    EXPECT_EQ(actual, mirrored) << FigureName(b) << " " << x << "," << y;
                }
            }
    }
    EXPECT_EQ(irregular, 8);
    const std::int32_t knightB[] = {-5, 0, -5, 0}; // rank indices 2..5, the same on the g-file
    for (int y = 2; y <= 5; ++y) {
        EXPECT_EQ(E::positionBonusValues[Figure::HorseBlack][y][1], knightB[y - 2]);
        EXPECT_EQ(E::positionBonusValues[Figure::HorseBlack][y][6], knightB[y - 2]);
    }
}

} // namespace
} // namespace Chess::AI
