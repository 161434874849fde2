#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using GameFlow = GameSceneFixture;

TEST_F(GameFlow, ANewGameStartsFromTheInitialPositionInThe3DView) {
    StartOnePlayer(1, true);
    ASSERT_EQ(Game().States().size(), 1u);
    EXPECT_EQ(Game().States()[0], GameManager::initialState());
    EXPECT_EQ(GameManager::CurrentBoard(), GameManager::initialState());
    EXPECT_TRUE(Game().Moves().empty());
    EXPECT_TRUE(Game().IsDisplaying3D());
    EXPECT_FALSE(Game().cam2D->Object().IsActiveSelf());
    EXPECT_TRUE(Board().show3D);
    EXPECT_EQ(Game().UI(), nullptr);
    WaitForStart();
    EXPECT_NE(Game().UI(), nullptr);
    EXPECT_EQ(Panel().whiteScoreText->text, "0");
    EXPECT_EQ(Panel().blackScoreText->text, "0");
    EXPECT_FALSE(Panel().gameOverUI->IsActiveSelf());
    EXPECT_FALSE(Game().BotIsThinking());
}

// One game of two players, tap by tap: what selects, what clears, what sounds.
TEST_F(GameFlow, TapsSelectAndClearByTheRules) {
    StartTwoPlayers();
    WaitForStart();
    struct Step {
        const char* tap;
        const char* selectedAfter;                // "" for none
        Engine::AudioClipPtr GameManager::*sound; // nullptr: no sound at all
    } steps[] = {
        {"a1", "", nullptr}, // a figure without a move
        {"e4", "", nullptr}, // an empty square
        {"e7", "", nullptr}, // the other side's figure
        {"g1", "g1", &GameManager::selectSound},
        {"g1", "", &GameManager::unselectSound}, // the selected tile again
        {"g1", "g1", &GameManager::selectSound},
        {"b1", "", &GameManager::invalidMoveSound}, // another figure of one's own clears, not selects
        {"b1", "b1", &GameManager::selectSound},
        {"b3", "", &GameManager::invalidMoveSound}, // a square the knight cannot reach
        {"b1", "b1", &GameManager::selectSound},
        {"a3", "", &GameManager::moveSound},
        {"a2", "", nullptr},                     // White's figure on Black's turn
        {"b8", "b8", &GameManager::selectSound}, // Black's own on its turn
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        const int soundsBefore = SoundCount();
        TapSquare(step.tap);
        TileVisual* selected = Game().SelectedFrom();
        EXPECT_EQ(selected ? selected->CoordName() : "", step.selectedAfter);
        EXPECT_EQ(TileVisual::Selected(), selected);
        if (step.sound) {
            EXPECT_EQ(SoundCount(), soundsBefore + 1);
            EXPECT_EQ(LastSound(), Game().*step.sound);
        } else {
            EXPECT_EQ(SoundCount(), soundsBefore);
        }
    }
    EXPECT_EQ(Game().Moves(), std::vector<std::string>{"b1 a3"});
}

TEST_F(GameFlow, ASelectedFigureTintsItsDestinationsUntilItIsCleared) {
    StartTwoPlayers();
    WaitForStart();
    Play("e2 e4");
    Play("d7 d5");
    TapSquare("e4");
    EXPECT_EQ(Tile("e4").Tint(), Tile("e4").selectedColor);
    // d5 is where the last move ended; as a destination it shows cyan until the selection goes.
    for (const char* square : {"e5", "d5"})
        EXPECT_EQ(Tile(square).Tint(), Tile(square).possibleMoveColor) << square;
    EXPECT_EQ(TileVisual::potentialTiles.size(), 2u);
    TapSquare("e4");
    EXPECT_TRUE(TileVisual::potentialTiles.empty());
    EXPECT_EQ(Tile("d7").Tint(), Tile("d7").movedFromColor);
    EXPECT_EQ(Tile("d5").Tint(), Tile("d5").movedToColor);
    EXPECT_EQ(Tile("e5").Tint(), Tile("e5").defaultTileColor);
    EXPECT_EQ(Tile("e4").Tint(), Tile("e4").defaultTileColor);
}

// Each position is one move away from the flags that choose the sound; the first that holds wins.
TEST_F(GameFlow, TheMoveSoundFollowsTheNewPositionsFlags) {
    struct Case {
        const char* what;
        const char* fen;
        const char* lastMove;
        const char* move;
        Engine::AudioClipPtr GameManager::*sound;
    } cases[] = {
        {"a promotion that gives check", "7k/P6p/8/8/8/8/8/4K3 w - - 0 1", "g8 h8", "a7 a8",
         &GameManager::pawnAscensionSound},
        {"a capture that gives check", "r6k/7p/8/8/8/8/8/R3K3 w - - 0 1", "g8 h8", "a1 a8",
         &GameManager::checkSound},
        {"castling that gives check", "5k2/p7/8/8/8/8/8/4K2R w K - 0 1", "e8 f8", "e1 g1",
         &GameManager::checkSound},
        {"castling", "k7/p7/8/8/8/8/8/4K2R w K - 0 1", "b8 a8", "e1 g1", &GameManager::castlingSound},
        {"a capture", "k7/p7/8/8/8/8/3p4/4K3 w - - 0 1", "d3 d2", "e1 d2", &GameManager::killSound},
        {"a plain move", "k7/p7/8/8/8/8/8/4K3 w - - 0 1", "b8 a8", "e1 e2", &GameManager::moveSound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resume(GameAt(c.fen, c.lastMove, -1, true));
        WaitForStart();
        Play(c.move);
        ASSERT_EQ(Game().Moves().back(), c.move);
        EXPECT_EQ(LastSound(), Game().*c.sound);
    }
}

TEST_F(GameFlow, TheBoardTakesNoTapDuringTheBotsTurn) {
    StartOnePlayer(1, true);
    WaitForStart();
    Play("e2 e4");
    ASSERT_FALSE(GameManager::IsPlayerTurn());
    const int sounds = SoundCount();
    for (const char* square : {"d2", "e7"}) TapSquare(square);
    EXPECT_EQ(Game().SelectedFrom(), nullptr);
    EXPECT_EQ(SoundCount(), sounds);
}

TEST_F(GameFlow, AHeldTouchDoesNotTapAgainButAMousePressDoes) {
    StartTwoPlayers();
    WaitForStart();
    const Engine::Vec3 g1 = Game().CurrentCamera()->WorldToScreenPoint(Tile("g1").Object().Position());
    const Engine::Vec2 point(g1.x, g1.y);
    runtime.Input().TouchDown(0, point);
    runtime.StepFrames(1);
    ASSERT_NE(Game().SelectedFrom(), nullptr);
    runtime.StepFrames(3); // held: no new taps, so no unselecting
    EXPECT_NE(Game().SelectedFrom(), nullptr);
    runtime.Input().MouseDown(0, point);
    runtime.StepFrames(1);
    EXPECT_EQ(Game().SelectedFrom(), nullptr);
    EXPECT_EQ(LastSound(), Game().unselectSound);
}

// A control over a square: the press works the control and never reaches the board behind it, also
// when the control hides itself (as a dialog's close button does) or is only a panel catching presses.
TEST_F(GameFlow, APressTheInterfaceTakesNeverReachesTheBoard) {
    StartTwoPlayers();
    WaitForStart();
    const Engine::Vec3 e2 = Game().CurrentCamera()->WorldToScreenPoint(Tile("e2").Object().Position());

    auto& canvasObject = runtime.GetScene().CreateObject("Test canvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.referenceResolution = {0, 0};
    canvas.sortOrder = 10;
    auto& widget = runtime.GetScene().CreateObject("Over e2", &canvasObject);
    auto& rect = widget.AddComponent<Engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = {e2.x, e2.y};
    rect.sizeDelta = {120, 120};
    widget.AddComponent<Engine::Image>().color = {0.2f, 0.2f, 0.2f, 1};
    auto& button = widget.AddComponent<Engine::Button>();
    int clicks = 0;
    bool hideOnClick = false;
    button.onClick.Subscribe([&] {
        ++clicks;
        if (hideOnClick) widget.SetActive(false);
    });
    runtime.StepFrames(1);

    TapSquare("e2");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Game().SelectedFrom(), nullptr);

    hideOnClick = true;
    TapSquare("e2");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Game().SelectedFrom(), nullptr);

    widget.SetActive(true);
    button.interactable = false; // now only a panel that catches presses
    TapSquare("e2");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Game().SelectedFrom(), nullptr);

    widget.SetActive(false);
    TapSquare("e2");
    ASSERT_NE(Game().SelectedFrom(), nullptr);
    EXPECT_EQ(Game().SelectedFrom()->CoordName(), "e2");
}

// Before the first panel there are no camera spots: the board waits for it.
TEST_F(GameFlow, TheBoardTakesNoTapUntilTheFirstPanelIsShown) {
    StartTwoPlayers();
    runtime.Advance(0.2);
    ASSERT_EQ(Game().UI(), nullptr);
    TapSquare("e2");
    TapSquare("e4");
    EXPECT_EQ(Game().SelectedFrom(), nullptr);
    EXPECT_TRUE(Game().Moves().empty());
    runtime.Advance(0.25);
    ASSERT_NE(Game().UI(), nullptr);
    Play("e2 e4");
    EXPECT_EQ(Game().Moves(), std::vector<std::string>{"e2 e4"});
}

} // namespace
