/*
 * Saves and resumes games through the running game scene, pressing buttons, typing names and
 * playing moves as a player would. The helpers build on Type, which needs an open save dialog
 * because it clicks the dialog's field. Results are read back through Config, through the game's
 * list of moves, or from a second store opened on the same file.
 */
#include "engine/store/Store.h"
#include "game/management/config/Config.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

using SavedGameScene = GameSceneFixture;
using Chess::Config::Config;
using Write = StoreCommits::Write;

// Empty text counts as blank too, since all_of is true for an empty range. The characters are
// taken as unsigned because isspace must not be given a negative value.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Types into the dialog's field as a player does: a press focuses it, then the keys.
void Type(GameSceneFixture& test, const std::string& keys) {
    test.Click(*test.Panel().saveText);
    test.runtime.Input().TypeText(keys);
    test.runtime.StepFrames(1);
}

void EraseName(GameSceneFixture& test) {
    // Sends one backspace per byte, which is enough to empty the field whatever characters it
    // holds.
    const std::size_t length = test.Panel().saveText->GetText().size();
    Type(test, std::string(length, '\b'));
}

// The dialog offers the date and time; a player taps the field and types a name over it.
void SaveAs(GameSceneFixture& test, const std::string& name) {
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_TRUE(test.Press("Save"));
    Type(test, name);
    // Makes sure the typed name replaced the offered date and was not added to it.
    ASSERT_EQ(test.Panel().saveText->GetText(), name);
    ASSERT_TRUE(test.Press("Save now"));
}

TEST_F(SavedGameScene, TheWorkedExampleThroughTheSaveDialog) {
    Resume(GameOf({"e2 e4", "e7 e5"}, 3, true));
    WaitForStart();
    ASSERT_TRUE(Press("Save"));
    Type(*this, "Quick");
    // Drops what was committed earlier, so the two commits counted below come from the "Save now"
    // press.
    commits.Clear();
    ASSERT_TRUE(Press("Save now"));
    EXPECT_FALSE(Panel().saveUI->IsActiveSelf());

    ASSERT_EQ(commits.Commits().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(StoreCommits::Sorted(commits.Commits()[i]), StoreCommits::WorkedExample()[i])
            << "save " << i;

    // The game goes on where it was.
    Play("g1 f3");
    EXPECT_EQ(Game().Moves().size(), 3u);
}

TEST_F(SavedGameScene, TheDialogNeverOffersABlankName) {
    StartTwoPlayers();
    WaitForStart();
    ASSERT_TRUE(Press("Save"));
    const std::string offered = Panel().saveText->GetText();
    EXPECT_FALSE(Blank(offered));
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](unsigned char c) { return std::isdigit(c); }))
        << offered;
    // An emptied field must offer a name again, and typing three spaces must not get round that.
    EraseName(*this);
    EXPECT_FALSE(Blank(Panel().saveText->GetText()));
    EraseName(*this);
    Type(*this, "   ");
    EXPECT_FALSE(Blank(Panel().saveText->GetText()));

    ASSERT_TRUE(Press("Cancel"));
    EXPECT_FALSE(Panel().saveUI->IsActiveSelf());
    EXPECT_TRUE(Config::GetSavedGameNames().empty());
}

TEST_F(SavedGameScene, SavingTwiceUnderOneNameListsItOnceWithOnlyTheNewMoves) {
    StartTwoPlayers();
    WaitForStart();
    for (const char* move : {"e2 e4", "e7 e5", "g1 f3"}) Play(move);
    SaveAs(*this, "Twice");
    // One undo takes back two moves here, from three to one, so the second save is shorter than
    // the first.
    ASSERT_TRUE(Press("Undo"));
    SaveAs(*this, "Twice");

    EXPECT_EQ(Config::GetSavedGameNames(), std::vector<std::string>{"Twice"});
    const Engine::Store onDisk(Store().Path());
    EXPECT_EQ(onDisk.GetInt("Board Save Twice Moves Count"), 1);
    EXPECT_EQ(onDisk.GetString("Board Save Twice move 0"), "e2 e4");
    EXPECT_FALSE(onDisk.HasKey("Board Save Twice move 1"));
    EXPECT_FALSE(onDisk.HasKey("Board Save Twice move 2"));
    EXPECT_EQ(Config::LoadGame("Twice")->moves, std::vector<std::string>{"e2 e4"});
}

TEST_F(SavedGameScene, AResumedGameGoesOnFromItsLastMove) {
    const std::vector<std::string> moves{"e2 e4", "c7 c5", "g1 f3"};
    Config::SaveGame("Sicilian", 2, false, moves);
    const auto game = Config::LoadGame("Sicilian");
    ASSERT_TRUE(game.has_value());
    Resume(*game);
    // The game keeps the starting position as state 0, so it has one state more than moves, and
    // state 1 is the position after the first move.
    ASSERT_EQ(Game().States().size(), moves.size() + 1);
    EXPECT_EQ(Game().Moves(), moves);
    EXPECT_EQ(Game().States()[1]->lastMove, "e2 e4");
    EXPECT_EQ(Tile("f3").Figure(), Chess::Figure::HorseWhite);
    EXPECT_EQ(Tile("c5").Figure(), Chess::Figure::PawnBlack);
    // Starting the game uses up the saved data, so that a later start does not resume the same
    // game.
    EXPECT_FALSE(GameManager::savedGameData.has_value());

    WaitForStart();
    Play("b8 c6");
    // The player has black, so after "b8 c6" it is the bot's turn and 0.6 seconds give it time to
    // answer. The undo then removes both moves, from five back to the three that were loaded.
    runtime.Advance(0.6);
    ASSERT_EQ(Game().Moves().size(), 5u);
    ASSERT_TRUE(Press("Undo"));
    EXPECT_EQ(Game().Moves(), moves);
}

} // namespace
