/*
 * Checks the move list of the game panel as a player sees it, through moves, undo, restart, a
 * resumed game and a game set up from a position, and then the shortening of a long list on its
 * own. The scene tests read the shown text after stepping the runtime.
 */
#include "game/ui/MoveListUI.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using Chess::UI::MoveListUI;
using MoveList = GameSceneFixture;

std::string Shown(GameSceneFixture& test) {
    MoveListUI* list = test.Game().UI()->FX()->GetComponent<MoveListUI>();
    if (!list || !list->text) throw std::logic_error("the panel has no move list");
    return list->text->text;
}

TEST_F(MoveList, FollowsMovesUndoAndRestart) {
    StartTwoPlayers();
    WaitForStart();
    EXPECT_EQ(Shown(*this), "No moves yet");
    for (const char* move : {"e2 e4", "e7 e5", "g1 f3"}) Play(move);
    runtime.StepFrames(1);
    EXPECT_EQ(Shown(*this), "1. e4 e5 2. Nf3");
    // One undo takes back two moves, so Nf3 and e5 both go.
    ASSERT_TRUE(Press("Undo"));
    runtime.StepFrames(1);
    EXPECT_EQ(Shown(*this), "1. e4");
    ASSERT_TRUE(Press("Restart"));
    runtime.StepFrames(1);
    EXPECT_EQ(Shown(*this), "No moves yet");
}

TEST_F(MoveList, AResumedGameShowsItsMovesAndABotsAnswerIsAdded) {
    Resume(GameOf({"e2 e4", "c7 c5", "g1 f3"}, 1, false));
    WaitForStart();
    EXPECT_EQ(Shown(*this), "1. e4 c5 2. Nf3");
    Play("b8 c6");
    runtime.Advance(1.2); // the bot's answer
    ASSERT_EQ(Game().Moves().size(), 5u);
    // The bot's reply is not fixed, so only the beginning is compared; rfind from position 0 gives
    // 0 exactly when the text starts so.
    EXPECT_EQ(Shown(*this).rfind("1. e4 c5 2. Nf3 Nc6 3. ", 0), 0u) << Shown(*this);
}

TEST_F(MoveList, AGameSetUpFromAPositionStartsItsListThere) {
    // The king's step b8 a8 led to this position and is not listed.
    Resume(GameAt("k7/p7/8/8/8/8/8/4K3 w - - 0 1", "b8 a8", -1, true));
    WaitForStart();
    EXPECT_EQ(Shown(*this), "No moves yet");
    Play("e1 e2");
    runtime.StepFrames(1);
    EXPECT_EQ(Shown(*this), "1. Ke2");
}

// The room counts characters: the full text has 29, so 28 already drops the first pair. The
// ellipsis counts as one, which makes "… 3. Bb5 a6" exactly 11.
TEST(MoveListLatest, KeepsTheLatestMovesFromAMoveNumber) {
    const std::vector<std::string> words{"1.", "e4", "e5", "2.", "Nf3", "Nc6", "3.", "Bb5", "a6"};
    struct Case {
        int room;
        const char* shown;
    } cases[] = {
        {60, "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6"},
        {29, "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6"},
        {28, "\u2026 2. Nf3 Nc6 3. Bb5 a6"},
        {11, "\u2026 3. Bb5 a6"},
        {10, "\u2026 a6"}, // not even the last pair fits: the last move alone
    };
    for (const Case& c : cases) EXPECT_EQ(MoveListUI::Latest(words, c.room), c.shown) << c.room;
    EXPECT_EQ(MoveListUI::Latest({}, 10), "");
}

} // namespace
