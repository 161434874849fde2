#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using GameBotTurn = GameSceneFixture;

constexpr double Frame = 1.0 / Engine::Headless::FramesPerSecond;
constexpr const char* WatchdogLine = "Stopping bot cause it's taking too long";

// Runs frames until the game holds that many positions; the seconds it took.
double SecondsUntilPositions(GameSceneFixture& test, std::size_t positions, double limit = 5.0) {
    const double from = test.runtime.VirtualTime();
    while (GameManager::instance->States().size() < positions) {
        if (test.runtime.VirtualTime() - from > limit) return -1;
        test.runtime.StepFrames(1);
    }
    return test.runtime.VirtualTime() - from;
}

TEST_F(GameBotTurn, TheBotAnswersHalfASecondAfterTheHumanMoveAndThinksHalfASecondMore) {
    StartOnePlayer(3, true);
    WaitForStart();
    Play("e2 e4");
    EXPECT_TRUE(Game().BotIsThinking());
    EXPECT_NEAR(SecondsUntilPositions(*this, 3), 0.5, Frame + 1e-9);
    EXPECT_TRUE(Current().lastMoveByBlack);
    // The board is open again at once, while the bot still shows it is thinking.
    EXPECT_TRUE(Game().BotIsThinking());
    TapSquare("d2");
    EXPECT_NE(Game().SelectedFrom(), nullptr);
    runtime.Advance(0.45);
    EXPECT_TRUE(Game().BotIsThinking());
    runtime.Advance(0.05);
    EXPECT_FALSE(Game().BotIsThinking());
}

TEST_F(GameBotTurn, ABotPlayingWhiteOpensAboutOneSecondAfterTheSceneStarts) {
    StartOnePlayer(2, false);
    EXPECT_NEAR(SecondsUntilPositions(*this, 2) + Frame, 1.0, 2 * Frame + 1e-9);
    EXPECT_TRUE(Current().lastMoveByWhite);
    EXPECT_TRUE(GameManager::IsPlayerTurn());
}

TEST_F(GameBotTurn, AResumedGameWithTheBotToMoveOpensAboutOneSecondAfterTheStart) {
    Resume(GameOf({"e2 e4"}, 2, true));
    ASSERT_EQ(Game().States().size(), 2u);
    EXPECT_NEAR(SecondsUntilPositions(*this, 3) + Frame, 1.0, 2 * Frame + 1e-9);
}

TEST_F(GameBotTurn, AResumedGameThatIsOverStartsNoBot) {
    Resume(GameOf({"f2 f3", "e7 e5", "g2 g4", "d8 h4"}, 3, false)); // White is mated and to move
    runtime.Advance(8);
    EXPECT_EQ(Game().States().size(), 5u);
    EXPECT_FALSE(Game().BotIsThinking());
    EXPECT_FALSE(Logged(Engine::LogLevel::Info, WatchdogLine));
}

TEST_F(GameBotTurn, TheWatchdogIsSilentWhileTheBotMoves) {
    StartOnePlayer(1, true);
    WaitForStart();
    for (const char* move : {"a2 a3", "b2 b3", "c2 c3", "d2 d3"}) {
        Play(move);
        runtime.Advance(1.0);
        ASSERT_TRUE(GameManager::IsPlayerTurn()) << move;
    }
    runtime.Advance(7);
    EXPECT_FALSE(Logged(Engine::LogLevel::Info, WatchdogLine));
}

// A watchdog shorter than the bot's first wait: the bot cannot move in time, so it is stopped, and
// the game stays with the bot to move, the board closed and restart and undo refused.
TEST_F(GameBotTurn, TheWatchdogStopsABotThatHasNotMoved) {
    StartOnePlayer(1, true);
    WaitForStart();
    Game().stopBotAfter = 0.25f;
    Play("e2 e4");
    runtime.Advance(0.2);
    EXPECT_FALSE(Logged(Engine::LogLevel::Info, WatchdogLine));
    runtime.Advance(0.1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, WatchdogLine));
    runtime.Advance(3);
    EXPECT_EQ(Game().States().size(), 2u);
    EXPECT_TRUE(Game().BotIsThinking());
    EXPECT_FALSE(GameManager::IsPlayerTurn());
    Press("Restart");
    Press("Undo");
    EXPECT_EQ(Game().States().size(), 2u);
}

// The pending check of a restart, or of the scene's start, finds the bot to move after a quick human
// move: it must not start a second turn beside the one running (which would then move for the human).
TEST_F(GameBotTurn, AQuickMoveAfterARestartOrTheStartGetsOneAnswer) {
    for (const bool afterRestart : {true, false}) {
        SCOPED_TRACE(afterRestart ? "after a restart" : "at the start");
        StartOnePlayer(1, true);
        if (afterRestart) {
            WaitForStart();
            Play("e2 e4");
            runtime.Advance(1.1);
            ASSERT_TRUE(Press("Restart"));
            ASSERT_EQ(Game().States().size(), 1u);
        } else {
            runtime.Advance(0.41);
            ASSERT_NE(Game().UI(), nullptr);
        }
        Play("d2 d4");
        ASSERT_EQ(Game().Moves(), std::vector<std::string>{"d2 d4"});
        runtime.Advance(3);
        ASSERT_EQ(Game().Moves().size(), 2u);
        EXPECT_TRUE(Current().lastMoveByBlack);
        EXPECT_TRUE(GameManager::IsPlayerTurn());
        EXPECT_FALSE(Game().BotIsThinking());
    }
}

} // namespace
