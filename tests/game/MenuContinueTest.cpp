#include "game/management/config/GameInProgress.h"
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using Chess::Config::GameInProgress;
using MenuContinue = MenuSceneFixture;
using Moves = std::vector<std::string>;

Engine::SceneObject* ContinueCard(MenuSceneFixture& test) {
    Engine::Button& card = test.MenuControl("Continue");
    return card.Object().IsActiveInHierarchy() ? &card.Object() : nullptr;
}

// The game closed by the system in the middle of play: the next start's menu offers it, and
// Continue puts the board back where it was, on its style, against the same opponent.
TEST_F(MenuContinue, AGameClosedInPlayIsOfferedAndContinued) {
    StartOnePlayer(3, true, "Tiled");
    WaitForStart();
    Play("e2 e4");
    runtime.Advance(1.2); // the bot's answer
    Play("g1 f3");
    runtime.StepFrames(1);
    const Moves played = Game().Moves();
    ASSERT_EQ(played.size(), 3u);

    OpenMenu(); // as the next start opens it: nothing told the game it was closed
    Engine::SceneObject* card = ContinueCard(*this);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->FindChild("Line")->GetComponent<Engine::Text>()->text,
              "Level 3 bot \u00b7 Tiled \u00b7 3 moves");
    ASSERT_TRUE(PressMenu("Continue"));
    runtime.Advance(1.1); // the menu's loading wait
    ASSERT_EQ(runtime.GetScene().Name(), "main");
    WaitForStart();
    EXPECT_EQ(Game().Moves(), played);
    EXPECT_EQ(GameManager::CurrentBoardConfig()->name, "Tiled");
    EXPECT_EQ(GameManager::level, 3);
    runtime.Advance(1.2);
    EXPECT_EQ(Game().Moves().size(), 4u) << "the bot, to move when the game closed, answers";
}

TEST_F(MenuContinue, NoCardAfterLeavingThroughTheMenuOrForADamagedGame) {
    StartTwoPlayers();
    WaitForStart();
    Play("e2 e4");
    ASSERT_TRUE(Press("Menu"));
    runtime.Advance(0.7);
    ASSERT_EQ(runtime.GetScene().Name(), "menu");
    EXPECT_EQ(ContinueCard(*this), nullptr) << "a game left for the menu is not offered";

    GameInProgress::Keep(-1, true, "Wood", {"e2 e4", "e7 e4"}); // the second move cannot be played
    log.Clear();
    OpenMenu();
    EXPECT_EQ(ContinueCard(*this), nullptr);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "\"Game In Progress move 1\"")) << "the damage is named";
    EXPECT_FALSE(GameInProgress::Exists()) << "and dropped";
}

} // namespace
