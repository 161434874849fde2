/*
 * Checks that what the board draws matches the position: the figure on each tile, the rows of
 * captured figures, and the turn of the flat models. The tests play moves or hand a position
 * straight to DrawBoard, then read which objects are active in the scene. Each tile holds all
 * twelve figures from the start, so drawing means switching holders on and off, while the captured
 * slots create and destroy their models. Switch2D3D changes the dimension of both.
 */
#include "support/BoardScene.h"

#include "chess/BoardCoords.h"
#include "chess/InitialPosition.h"
#include "engine/util/Rotation.h"

#include <gtest/gtest.h>

namespace {

using Chess::Figure;

// The holders of a tile that are active, and which of the active holder's models show.
struct Shown {
    // More than one means that a figure was left behind on the tile; figure and the two flags then
    // describe the last one found.
    int activeHolders = 0;
    Figure figure = Figure::Empty;
    bool model3D = false;
    bool model2D = false;
};

Shown ShownOn(const TileVisual& tile) {
    Shown s;
    for (int f = 1; f < Chess::FigureCount; ++f) {
        Engine::SceneObject* holder = tile.figures[std::size_t(f)];
        if (!holder->IsActiveSelf()) continue;
        ++s.activeHolders;
        s.figure = Figure(f);
        // The models are asked for their state in the hierarchy, so one under an inactive parent
        // counts as hidden even if its own flag is on.
        s.model3D = tile.figureModes[std::size_t(f)].first->IsActiveInHierarchy();
        s.model2D = tile.figureModes[std::size_t(f)].second->IsActiveInHierarchy();
    }
    return s;
}

// What a captured-figure slot shows: its model's figure name ("" when empty) and dimension.
std::string SlotShows(const KilledFigureVisual& slot) {
    // The 3D model alone tells whether a slot is filled, since Init creates both models and Clear
    // resets both pointers.
    if (!slot.fx3D) return "";
    const bool in3D = slot.fx3D->IsActiveSelf();
    EXPECT_NE(in3D, slot.fx2D->IsActiveSelf()) << "exactly one model of a slot is active";
    return (in3D ? slot.fx3D : slot.fx2D)->Name();
}

class BoardVisualsTest : public BoardScene {
protected:
    // Every tile shows exactly the figure of the position, in the given dimension.
    void ExpectBoardShows(const Chess::BoardState& board, bool in3D) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const TileVisual& tile = *(*Visuals())(x, y);
                const Shown s = ShownOn(tile);
                const Figure expected = board.At(x, y);
                SCOPED_TRACE(tile.CoordName());
                // The tile's own record and the active objects are checked apart, as either could
                // be right while the other is stale.
                EXPECT_EQ(tile.Figure(), expected);
                if (expected == Figure::Empty) {
                    EXPECT_EQ(s.activeHolders, 0);
                    EXPECT_EQ(tile.activeFigure, nullptr);
                    continue;
                }
                EXPECT_EQ(s.activeHolders, 1);
                EXPECT_EQ(s.figure, expected);
                // Of the active holder's two models exactly one may show, the one for the current
                // dimension.
                EXPECT_EQ(s.model3D, in3D);
                EXPECT_EQ(s.model2D, !in3D);
            }
    }
};

TEST_F(BoardVisualsTest, TilesStandOnTheirSquaresWithEveryFigureBuiltOnce) {
    StartTwoPlayers();
    EXPECT_EQ(Visuals()->tilesParent->ChildCount(), 64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const TileVisual& tile = *(*Visuals())(x, y);
            EXPECT_EQ(tile.X(), x);
            EXPECT_EQ(tile.Y(), y);
            EXPECT_EQ(tile.CoordName(), Chess::BoardCoords::NameOf({x, y}));
            const Engine::Vec3 p = tile.Object().Position();
            // Squares are one unit wide and centred on the origin, with the ranks running along -x
            // and the files along +z. So a1, (0, 0), stands at x 3.5 and z -3.5, and c5, (2, 4),
            // at x -0.5 and z -1.5.
            EXPECT_FLOAT_EQ(p.x, 3.5f - float(y));
            EXPECT_FLOAT_EQ(p.z, -3.5f + float(x));
            // The entry for the empty figure stays null, so loops over the holders have to start
            // at 1.
            EXPECT_EQ(tile.figures[0], nullptr);
            for (int f = 1; f < Chess::FigureCount; ++f) {
                Engine::SceneObject* holder = tile.figures[std::size_t(f)];
                ASSERT_NE(holder, nullptr);
                EXPECT_EQ(holder->Name(), Chess::FigureName(Figure(f)));
                EXPECT_EQ(holder->Parent(), tile.fxParent);
                const auto [model3D, model2D] = tile.figureModes[std::size_t(f)];
                EXPECT_EQ(model3D->Parent(), holder);
                EXPECT_EQ(model2D->Parent(), holder);
                EXPECT_EQ(holder->ChildCount(), 2);
            }
        }
    // The file letter gives x and the rank less one gives y: c is 2 and 5 becomes 4. A name off
    // the board gives null.
    EXPECT_EQ(Visuals()->TileAt("c5")->Coord(), (Chess::Vec2i{2, 4}));
    EXPECT_EQ(Visuals()->TileAt("i9"), nullptr);
}

TEST_F(BoardVisualsTest, DrawsEachPositionWithOneModelPerOccupiedSquareInEitherDimension) {
    StartTwoPlayers();
    ExpectBoardShows(*Chess::InitialState(), true);
    // A capture, a promotion to a queen and both kinds of castling move figures off, onto and across.
    Play({"e2 e4", "d7 d5", "e4 d5", "g8 f6", "f1 b5", "c7 c6", "g1 f3", "c6 b5", "e1 g1", "b8 c6", "d5 c6",
          "d8 d6", "c6 b7", "c8 d7", "b7 a8"});
    ExpectBoardShows(*GameManager::CurrentBoard(), true);
    // White's e-pawn has captured on d5, c6, b7 and a8, where it became a queen. The king's move
    // from e1 to g1 has also brought the rook from h1 to f1.
    EXPECT_EQ(Tile("a8").Figure(), Figure::QueenWhite);
    EXPECT_EQ(Tile("g1").Figure(), Figure::KingWhite);
    EXPECT_EQ(Tile("f1").Figure(), Figure::CastleWhite);

    // The switch has to redraw the current position by itself, with no move played in between.
    GameManager::instance->Switch2D3D();
    EXPECT_FALSE(Visuals()->show3D);
    ExpectBoardShows(*GameManager::CurrentBoard(), false);
    Play({"d6 d2"});
    ExpectBoardShows(*GameManager::CurrentBoard(), false);
    GameManager::instance->Switch2D3D();
    ExpectBoardShows(*GameManager::CurrentBoard(), true);
}

TEST_F(BoardVisualsTest, CapturedRowsFillInCaptureOrderAndFollowTheDimension) {
    StartTwoPlayers();
    for (int i = 0; i < BoardVisuals::KilledSlots; ++i) {
        EXPECT_EQ(SlotShows(*Visuals()->killedWhites[std::size_t(i)]), "");
        EXPECT_EQ(SlotShows(*Visuals()->killedBlacks[std::size_t(i)]), "");
    }
    Play({"e2 e4", "d7 d5", "e4 d5"});
    // The taken pawn goes to the row of its own colour, not to that of the side that took it.
    EXPECT_EQ(SlotShows(*Visuals()->killedBlacks[0]), "PawnBlack 3D");
    for (int i = 0; i < BoardVisuals::KilledSlots; ++i) {
        EXPECT_EQ(SlotShows(*Visuals()->killedWhites[std::size_t(i)]), "") << i;
        if (i > 0) EXPECT_EQ(SlotShows(*Visuals()->killedBlacks[std::size_t(i)]), "") << i;
    }

    // Switched while Black's slots beyond the first are empty, then filled: the new models come in 2D.
    GameManager::instance->Switch2D3D();
    EXPECT_EQ(SlotShows(*Visuals()->killedBlacks[0]), "PawnBlack 2D");
    // The queen takes a second white pawn on a2 after the one on d5, and is then taken by the
    // rook. That leaves two white pawns in one row, and a black pawn followed by the queen in the
    // other.
    Play({"d8 d5", "b1 c3", "d5 a2", "a1 a2"});
    EXPECT_EQ(SlotShows(*Visuals()->killedBlacks[0]), "PawnBlack 2D");
    EXPECT_EQ(SlotShows(*Visuals()->killedBlacks[1]), "QueenBlack 2D");
    EXPECT_EQ(SlotShows(*Visuals()->killedWhites[0]), "PawnWhite 2D");
    EXPECT_EQ(SlotShows(*Visuals()->killedWhites[1]), "PawnWhite 2D");
    EXPECT_EQ(SlotShows(*Visuals()->killedWhites[2]), "");
    GameManager::instance->Switch2D3D();
    EXPECT_EQ(SlotShows(*Visuals()->killedBlacks[1]), "QueenBlack 3D");
    EXPECT_EQ(SlotShows(*Visuals()->killedWhites[1]), "PawnWhite 3D");

    // A slot's models stand at its anchor, turned as the anchor is.
    const KilledFigureVisual& queen = *Visuals()->killedBlacks[1];
    EXPECT_LT(glm::distance(queen.fx3D->Position(), Visuals()->killedBlacksParent->Child(1)->Position()),
              1e-5f);
}

TEST_F(BoardVisualsTest, AShorterCaptureListClearsTheSlotsBeyondIt) {
    StartTwoPlayers();
    Play({"e2 e4", "d7 d5", "e4 d5", "d8 d5"});
    // Holding the shared pointer keeps this position for drawing it again after the earlier one.
    const Chess::BoardStatePtr afterTwoCaptures = GameManager::CurrentBoard();
    Engine::SceneObject* pawnModel = Visuals()->killedBlacks[0]->fx3D;
    // State 0 is the starting position, so state 2 is the one after two moves, before either
    // capture. Its empty lists must clear slots that are already filled.
    Visuals()->DrawBoard(GameManager::instance->States()[2]);
    EXPECT_EQ(SlotShows(*Visuals()->killedWhites[0]), "");
    EXPECT_EQ(SlotShows(*Visuals()->killedBlacks[0]), "");
    // Asked before the frame is stepped, while the destroyed model can still be read.
    EXPECT_TRUE(pawnModel->IsDestroyed());
    runtime.StepFrames(1);
    EXPECT_EQ(Visuals()->killedBlacksParent->Child(0)->Child(0)->Child(0)->ChildCount(), 0)
        << "the slot's anchor is empty once the frame ends";
    Visuals()->DrawBoard(afterTwoCaptures);
    EXPECT_EQ(SlotShows(*Visuals()->killedWhites[0]), "PawnWhite 3D");
}

TEST_F(BoardVisualsTest, OnlyTheFirstSixteenCapturesOfAColourAreShown) {
    StartTwoPlayers();
    // A copy, so that the starting position itself is left unchanged.
    auto crowded = std::make_shared<Chess::BoardState>(*Chess::InitialState());
    // The seventeenth capture is the only queen, so it would show up if the row wrapped round or
    // kept the latest captures instead of the first.
    for (int i = 0; i < 17; ++i)
        crowded->KilledWhites.push_back(i == 16 ? Figure::QueenWhite : Figure::HorseWhite);
    Visuals()->DrawBoard(crowded);
    for (int i = 0; i < BoardVisuals::KilledSlots; ++i)
        EXPECT_EQ(SlotShows(*Visuals()->killedWhites[std::size_t(i)]), "HorseWhite 3D") << i;
}

TEST_F(BoardVisualsTest, FlatModelsTurnHalfRoundWhenBlacksSideIsOnViewAndSolidOnesNever) {
    StartTwoPlayers();
    // Measures the turn from no rotation at all, for the figure standing on the tile. The squares
    // asked for must therefore be occupied, as index 0 has no models.
    const auto turnOf = [](const TileVisual& tile, bool flat) {
        const auto [model3D, model2D] = tile.figureModes[std::size_t(Chess::ToInt(tile.Figure()))];
        return Engine::Rotation::Angle((flat ? model2D : model3D)->Rotation(), Engine::Quat(1, 0, 0, 0));
    };
    Play({"e2 e4"}); // Black to move: two players see the board from Black's side
    ASSERT_FALSE(GameManager::IsDisplayingWhiteSide());
    for (const char* square : {"a1", "e4", "h8"})
        EXPECT_NEAR(turnOf(Tile(square), false), 0.0f, 0.01f) << square;
    GameManager::instance->Switch2D3D();
    for (const char* square : {"a1", "e4", "h8"}) {
        EXPECT_NEAR(turnOf(Tile(square), true), 180.0f, 0.01f) << square;
        // An angle of 180 does not say about which axis. With no pitch, the model has turned on
        // the spot and has not been tipped over.
        EXPECT_NEAR(Engine::Rotation::ToEuler(Tile(square).figureModes[1].second->Rotation()).x, 0.0f, 0.01f);
    }
    // The flat models have to follow the change of side with the move itself, without another
    // switch of dimension.
    Play({"e7 e5"}); // White's side again
    for (const char* square : {"a1", "e5", "h8"})
        EXPECT_NEAR(turnOf(Tile(square), true), 0.0f, 0.01f) << square;
}

TEST_F(BoardVisualsTest, AgainstTheBotAsBlackTheFlatModelsAreTurnedFromTheStart) {
    // The player has Black, so the view is from Black's side without any move by the player.
    StartAgainstBot(false);
    GameManager::instance->Switch2D3D();
    const TileVisual& king = Tile("e1");
    const auto model2D = king.figureModes[std::size_t(Chess::ToInt(Figure::KingWhite))].second;
    // Comparing with a half turn about the vertical axis checks the axis and the angle at once, so
    // the difference has to be 0.
    EXPECT_NEAR(Engine::Rotation::Angle(model2D->Rotation(), Engine::Rotation::Euler(0, 180, 0)), 0.0f,
                0.01f);
}

} // namespace
