/*
 * Checks the colour of the board tiles' images after moves, selections and a 2D/3D switch, and
 * that a selection does not outlive its board. A test drives the board through Play or a tile's
 * OnSelect and OnUnSelect, then hands ExpectTints a map of the squares that should be tinted. The
 * selected tile and its destinations are read through static members of TileVisual, so they belong
 * to no single board; the last two tests cover that.
 */
#include "support/BoardScene.h"

#include "chess/BoardCoords.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const Engine::Rgba none{1, 1, 1, 0};
const Engine::Rgba red{1, 0, 0, 1};
const Engine::Rgba orange{1, 0.5f, 0, 1};
const Engine::Rgba yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const Engine::Rgba green{0, 1, 0, 1};
const Engine::Rgba cyan{0, 1, 1, 1};

std::string Describe(Engine::Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

class TileTint : public BoardScene {
protected:
    void SetUp() override { StartTwoPlayers(); }

    // Every tile has the tint the map gives its square, and the untinted colour otherwise.
    void ExpectTints(const std::map<std::string, Engine::Rgba>& tinted) {
        // All 64 tiles are visited, so a tint left on a square missing from the map fails too.
        // Keys must be spelled as CoordName gives them, since a key that matches no tile is never
        // looked up.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const TileVisual& tile = *(*Visuals())(x, y);
                const auto it = tinted.find(tile.CoordName());
                const Engine::Rgba expected = it == tinted.end() ? none : it->second;
                EXPECT_EQ(tile.image->color, expected)
                    << tile.CoordName() << " is " << Describe(tile.image->color) << ", not "
                    << Describe(expected);
            }
    }
};

// In the check case f7 f6 opens the diagonal h5-g6-f7-e8 to the queen. Castling tints the king's
// squares e1 and g1, while the rook's h1 and f1 stay untinted.
TEST_F(TileTint, ThePositionTintsItsLastMoveAndTheKingItChecks) {
    struct Case {
        const char* name;
        std::vector<std::string> moves;
        std::map<std::string, Engine::Rgba> tinted;
    } cases[] = {
        {"the initial position", {}, {}},
        {"a pawn's first move", {"e2 e4"}, {{"e2", orange}, {"e4", yellow}}},
        {"a check by White", {"e2 e4", "f7 f6", "d1 h5"}, {{"d1", orange}, {"h5", yellow}, {"e8", red}}},
        {"a mate by Black",
         {"f2 f3", "e7 e5", "g2 g4", "d8 h4"},
         {{"d8", orange}, {"h4", yellow}, {"e1", red}}},
        {"castling",
         {"g1 f3", "g8 f6", "g2 g3", "g7 g6", "f1 g2", "f8 g7", "e1 g1"},
         {{"e1", orange}, {"g1", yellow}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so each list of moves needs the initial position back before
        // it is played.
        GameManager::instance->ResetBoard();
        Play(c.moves);
        ExpectTints(c.tinted);
    }
}

TEST_F(TileTint, SelectionTintsTheTileAndItsDestinationsUntilUnselected) {
    TileVisual& knight = Tile("b1");
    knight.OnSelect();
    EXPECT_EQ(TileVisual::Selected(), &knight);
    ExpectTints({{"b1", green}, {"a3", cyan}, {"c3", cyan}});
    // The destinations in the order the controller lists the moves.
    const std::vector<std::string> moves = GameManager::instance->GetMovesFromPoint("b1");
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(TileVisual::potentialTiles.size(), 2u);
    // A move reads like "b1 a3", so substr(3) drops "b1 " and leaves the destination a3.
    for (std::size_t i = 0; i < moves.size(); ++i)
        EXPECT_EQ(TileVisual::potentialTiles[i].Get(), &Tile(moves[i].substr(3).c_str()));

    knight.OnUnSelect();
    EXPECT_EQ(TileVisual::Selected(), nullptr);
    EXPECT_TRUE(TileVisual::potentialTiles.empty());
    ExpectTints({});
}

TEST_F(TileTint, DestinationsOnTheLastMoveTurnCyanAndGetTheirTintBackAfterwards) {
    // White's pawn takes on d5 from e4; Black's knight on f6 can go to both squares.
    Play({"e2 e4", "g8 f6", "b1 c3", "d7 d5", "e4 d5"});
    // Unselecting must bring back these two tints rather than the untinted colour, though both
    // squares are cyan in between.
    const std::map<std::string, Engine::Rgba> lastMove = {{"e4", orange}, {"d5", yellow}};
    ExpectTints(lastMove);
    Tile("f6").OnSelect();
    ExpectTints(
        {{"f6", green}, {"e4", cyan}, {"d5", cyan}, {"g4", cyan}, {"h5", cyan}, {"g8", cyan}, {"d7", cyan}});
    Tile("f6").OnUnSelect();
    ExpectTints(lastMove);
}

TEST_F(TileTint, ADimensionSwitchLeavesTheTintsAlone) {
    Play({"e2 e4"});
    // Black is to move after e2 e4, so the g8 knight has destinations to show.
    Tile("g8").OnSelect();
    GameManager::instance->Switch2D3D();
    ExpectTints({{"e2", orange}, {"e4", yellow}, {"g8", green}, {"f6", cyan}, {"h6", cyan}});
}

// A selection that outlives its board would be walked again by the next game's first unselect.
TEST_F(TileTint, LeavingTheGameSceneForgetsTheSelectionAndTheNextGameStartsClean) {
    Tile("g1").OnSelect();
    ASSERT_EQ(TileVisual::potentialTiles.size(), 2u);
    runtime.LoadScene("elsewhere");
    runtime.StepFrames(1);
    EXPECT_EQ(TileVisual::Selected(), nullptr);
    EXPECT_TRUE(TileVisual::potentialTiles.empty());

    StartTwoPlayers(1);
    EXPECT_TRUE(TileVisual::potentialTiles.empty());
    Tile("b1").OnSelect();
    // Two again, a3 and c3: f3 and h3 left over from the g1 knight would make four.
    ASSERT_EQ(TileVisual::potentialTiles.size(), 2u);
    Tile("b1").OnUnSelect();
    EXPECT_TRUE(TileVisual::potentialTiles.empty());
    ExpectTints({});
}

TEST_F(TileTint, BuildingTheTilesForgetsASelectionLeftFromBefore) {
    Tile("g1").OnSelect();
    // Init runs again on the same board object while g1 is still selected, with no scene change in
    // between.
    Visuals()->Init(*GameManager::instance);
    EXPECT_EQ(TileVisual::Selected(), nullptr);
    EXPECT_TRUE(TileVisual::potentialTiles.empty());
}

} // namespace
