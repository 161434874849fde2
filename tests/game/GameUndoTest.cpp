/*
 * Checks undo and restart by playing games in the game scene, pressing the buttons and reading the
 * moves, turn and scores back. The tests cover two players, a bot on either side, and games
 * resumed one move before mate. Bot moves come as runtime time passes, so the tests advance the
 * clock before they count an answer. A shared helper compares the position history with the move
 * list after a button has changed the game.
 */
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using GameUndo = GameSceneFixture;

// The history keeps one position more than moves, the i-th move being the last move of position i + 1.
void ExpectHistoryInStep(GameManager& game) {
    // A failed ASSERT leaves this helper but not the calling test. It has to come first, because
    // the loop below indexes States by the number of moves.
    ASSERT_EQ(game.States().size(), game.Moves().size() + 1);
    EXPECT_EQ(game.States().front(), GameManager::initialState());
    for (std::size_t i = 0; i < game.Moves().size(); ++i)
        EXPECT_EQ(game.States()[i + 1]->lastMove, game.Moves()[i]);
    EXPECT_EQ(game.States().back(), GameManager::CurrentBoard());
}

TEST_F(GameUndo, UndoTakesTwoMovesBackAndRestartsWhenThereAreNoMore) {
    struct Case {
        std::vector<std::string> played;
        std::vector<std::string> afterUndo;
    } cases[] = {
        {{}, {}},
        {{"e2 e4"}, {}},
        {{"e2 e4", "e7 e5"}, {}},
        {{"e2 e4", "e7 e5", "g1 f3"}, {"e2 e4"}},
        {{"e2 e4", "e7 e5", "g1 f3", "b8 c6"}, {"e2 e4", "e7 e5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.played.size()) + " moves");
        StartTwoPlayers();
        WaitForStart();
        for (const std::string& move : c.played) Play(move);
        const bool whiteToMove = GameManager::IsWhitesTurn();
        // The tapped square holds a knight of the side to move in each row: after four moves b8 is
        // empty, but then White is to move and b1 is still occupied.
        TapSquare(whiteToMove ? "b1" : "b8"); // a selection that undo clears
        ASSERT_TRUE(Press("Undo"));
        EXPECT_EQ(Game().Moves(), c.afterUndo);
        ExpectHistoryInStep(Game());
        EXPECT_EQ(Game().SelectedFrom(), nullptr);
        EXPECT_TRUE(TileVisual::potentialTiles.empty());
        EXPECT_EQ(Game().MoveNumber(), int(c.played.size())); // moves made, not moves on the board
        // Taking two moves back leaves the same side to move. Rows that end empty are skipped,
        // since undoing a lone e2 e4 passes the turn from Black to White.
        if (c.afterUndo.size() >= 1) EXPECT_EQ(GameManager::IsWhitesTurn(), whiteToMove);
    }
}

TEST_F(GameUndo, AgainstTheBotUndoTakesBackTheHumansMoveWithItsAnswer) {
    StartOnePlayer(1, true);
    WaitForStart();
    Play("e2 e4");
    runtime.Advance(0.6);
    Play("d2 d4");
    runtime.Advance(0.6);
    ASSERT_EQ(Game().Moves().size(), 4u);
    ASSERT_TRUE(Press("Undo"));
    EXPECT_EQ(Game().Moves().size(), 2u);
    EXPECT_EQ(Game().Moves()[0], "e2 e4");
    EXPECT_TRUE(GameManager::IsPlayerTurn());
    ExpectHistoryInStep(Game());

    // While the bot is to move, neither undo nor restart acts; its answer still comes.
    Play("g1 f3");
    ASSERT_FALSE(GameManager::IsPlayerTurn());
    Press("Undo");
    Press("Restart");
    // An undo would have left 1 move and a restart none, so 3 shows that neither button acted.
    EXPECT_EQ(Game().Moves().size(), 3u);
    runtime.Advance(0.6);
    EXPECT_EQ(Game().Moves().size(), 4u);
    ExpectHistoryInStep(Game());
}

TEST_F(GameUndo, ABotPlayingWhiteOpensAgainAfterAnUndoBackToTheStart) {
    StartOnePlayer(1, false);
    runtime.Advance(1.1);
    Play("e7 e6");
    runtime.Advance(0.6);
    ASSERT_EQ(Game().Moves().size(), 3u);
    ASSERT_TRUE(Press("Undo"));
    EXPECT_EQ(Game().Moves().size(), 1u); // the bot's opening stays, Black is to move again
    ASSERT_TRUE(Press("Undo"));
    EXPECT_TRUE(Game().Moves().empty());
    // No move at 0.45 s but one by 1.05 s: the bot opens again after a delay, not within the undo
    // itself.
    runtime.Advance(0.45);
    EXPECT_TRUE(Game().Moves().empty());
    runtime.Advance(0.6);
    EXPECT_EQ(Game().Moves().size(), 1u);
}

TEST_F(GameUndo, RestartAfterTheEndIsANewGameThatKeepsTheScores) {
    struct Case {
        const char* what;
        Chess::Config::SavedGameData game;
        const char* lastMove; // the human's, or nothing when the bot ends the game
    } cases[] = {
        {"the human mated the bot", GameOf({"e2 e4", "e7 e5", "f1 c4", "b8 c6", "d1 h5", "g8 f6"}, 1, true),
         "h5 f7"},
        {"the bot mated the human", GameOf({"f2 f3", "e7 e5", "g2 g4"}, 4, true), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resume(c.game);
        WaitForStart();
        if (c.lastMove) Play(c.lastMove);
        runtime.Advance(1.1);
        ASSERT_TRUE(Game().IsGameOver());
        const int white = GameManager::whiteScore;
        const int black = GameManager::blackScore;
        // The sum is 1 in the second case too, so the first game's score does not carry over into
        // a resumed game.
        ASSERT_EQ(white + black, 1);
        ASSERT_TRUE(Press("Restart"));
        EXPECT_TRUE(Game().Moves().empty());
        ExpectHistoryInStep(Game());
        EXPECT_FALSE(Panel().gameOverUI->IsActiveSelf());
        EXPECT_EQ(GameManager::whiteScore, white);
        EXPECT_EQ(GameManager::blackScore, black);
        EXPECT_EQ(Panel().whiteScoreText->text, std::to_string(white));
        Play("e2 e4");
        EXPECT_EQ(Game().Moves().size(), 1u);
    }
}

} // namespace
