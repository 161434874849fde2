/*
 * Checks the menu's list of saved games: what an entry shows, and what resuming or deleting it
 * does to the store, the list and the panel. Games are saved first and the menu opened afterwards,
 * since the entries are made from the store as the menu comes up. Each press is then followed both
 * in the stored names and in the entries on screen, including for a game that cannot be read and
 * for a name listed twice.
 */
#include "content/FlatFigures.h"
#include "engine/ui/RectTransform.h"
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using MenuSavedGames = MenuSceneFixture;

// Keeps the order of the children, on which the index 8 * x + y used below depends. The images
// belong to the entry, so the pointers must not outlive it.
std::vector<Engine::Image*> Squares(Chess::UI::LoadedBoardUI& entry) {
    std::vector<Engine::Image*> squares;
    for (Engine::SceneObject* square : entry.figuresParent->Children())
        squares.push_back(square->GetComponent<Engine::Image>());
    return squares;
}

TEST_F(MenuSavedGames, EachGameShowsItsNameOpponentMovesAndReachedPosition) {
    // The number is the bot's level, with -1 for two players, and the flag tells whether the
    // player is White.
    SaveGame("open", 3, true, {"e2 e4", "e7 e5", "g1 f3"});
    SaveGame("pair", -1, true, {"d2 d4"});
    SaveGame("as black", 2, false, {"e2 e4"});
    OpenMenu();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->nameText->text, "open");
    EXPECT_EQ(entries[0]->opponentText->text, "Level 3, as White");
    EXPECT_EQ(entries[0]->movesText->text, "3 moves");
    EXPECT_EQ(entries[1]->opponentText->text, "Two players");
    EXPECT_EQ(entries[1]->movesText->text, "1 move");
    EXPECT_EQ(entries[2]->opponentText->text, "Level 2, as Black");
    EXPECT_TRUE(MenuPanel().somethingToLoadUI->IsActiveSelf());
    EXPECT_FALSE(MenuPanel().nothingToLoadUI->IsActiveSelf());

    // Squares go file by file (a1, a2, ... h8): the knight left g1 for f3, the pawn e2 for e4.
    const auto squares = Squares(*entries[0]);
    ASSERT_EQ(squares.size(), 64u);
    int shown = 0;
    // Every square has an image, and an empty square's is switched off. Nothing was captured in
    // these three moves, so all 32 figures remain.
    for (const Engine::Image* square : squares) shown += square->IsEnabled();
    EXPECT_EQ(shown, 32);
    // x is the file and y the rank, both from 0: g1 is (6, 0), index 48, and e4 is (4, 3), index
    // 35.
    auto at = [&](int x, int y) { return squares[std::size_t(8 * x + y)]; };
    EXPECT_FALSE(at(6, 0)->IsEnabled());
    EXPECT_EQ(at(5, 2)->sprite, Content::FlatFigureTexture(Chess::Figure::HorseWhite));
    EXPECT_FALSE(at(4, 1)->IsEnabled());
    EXPECT_EQ(at(4, 3)->sprite, Content::FlatFigureTexture(Chess::Figure::PawnWhite));
    EXPECT_EQ(at(4, 4)->sprite, Content::FlatFigureTexture(Chess::Figure::PawnBlack));
    // White's a1 at the bottom left; seen from Black's side, at the top right.
    auto anchor = [](Engine::Image* square) {
        return square->GetComponent<Engine::RectTransform>()->anchorMin;
    };
    EXPECT_EQ(anchor(Squares(*entries[0])[0]), Engine::Vec2(0, 0));
    // A square is an eighth of the board wide, so the last one starts at 7/8. Both axes are turned
    // round for Black; eighths are exact in a float, so plain equality works.
    EXPECT_EQ(anchor(Squares(*entries[2])[0]), Engine::Vec2(7.0f / 8, 7.0f / 8));
}

TEST_F(MenuSavedGames, ResumeRemovesTheGameFromTheStoreAndTheListBeforeTheGameComes) {
    SaveGame("first", 3, false, {"e2 e4", "e7 e5"});
    SaveGame("second", -1, true, {"d2 d4"});
    OpenMenu();
    ASSERT_TRUE(PressMenu("Load game"));
    // Taken before the press, which hides the panel at once.
    MenuUI& panel = ShownMenu();
    ASSERT_TRUE(Click(EntryControl(*Entries()[0], "Resume")));
    EXPECT_FALSE(panel.IsShown());
    // The save goes with the press and not with the change of scene a second later, yet the moves,
    // the level and the side must still reach the game.
    EXPECT_FALSE(Store().HasKey("Board Save first Exists"));
    EXPECT_EQ(Chess::Config::Config::GetSavedGameNames(), std::vector<std::string>{"second"});
    runtime.Advance(1.05);
    ASSERT_EQ(runtime.ActiveSceneName(), "main");
    EXPECT_EQ(Game().Moves(), (std::vector<std::string>{"e2 e4", "e7 e5"}));
    EXPECT_EQ(GameManager::level, 3);
    EXPECT_FALSE(GameManager::playerIsWhite);

    WaitForStart();
    ASSERT_TRUE(Press("Menu"));
    runtime.StepFrames(2);
    WaitForMenu();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0]->nameText->text, "second");
}

TEST_F(MenuSavedGames, DeletingTheLastGameTurnsTheListIntoItsEmptyNote) {
    SaveGame("a", 1, true, {"e2 e4"});
    SaveGame("b", 1, true, {"d2 d4"});
    OpenMenu();
    ASSERT_TRUE(PressMenu("Load game"));
    ASSERT_TRUE(Click(EntryControl(*Entries()[0], "Delete")));
    // The entries are counted a frame after the press, and index 0 then means "b".
    runtime.StepFrames(1);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_TRUE(MenuPanel().somethingToLoadUI->IsActiveSelf());
    EXPECT_EQ(Chess::Config::Config::GetSavedGameNames(), std::vector<std::string>{"b"});
    ASSERT_TRUE(Click(EntryControl(*Entries()[0], "Delete")));
    runtime.StepFrames(1);
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(MenuPanel().somethingToLoadUI->IsActiveSelf());
    EXPECT_TRUE(MenuPanel().nothingToLoadUI->IsActiveSelf());
    EXPECT_FALSE(Store().HasKey("Board Save b Exists"));
}

TEST_F(MenuSavedGames, AGameThatCannotBeReadGetsNoEntryAndTheRestShow) {
    SaveGame("before", 1, true, {"e2 e4"});
    SaveGame("damaged", 1, true, {"e2 e4", "e7 e5"});
    SaveGame("after", 1, true, {"d2 d4"});
    // Overwrites the second move, as indices start at 0, with one to a rank the board does not
    // have. It has to come after SaveGame, which writes the good move, and before OpenMenu, which
    // reads it.
    Store().SetString(Chess::Config::Config::MoveKey("damaged", 1), "e7 e9");
    OpenMenu();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->nameText->text, "before");
    EXPECT_EQ(entries[1]->nameText->text, "after");
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "The saved game \"damaged\" cannot be read"));
    // The next change of the list leaves the unreadable name out.
    ASSERT_TRUE(PressMenu("Load game"));
    // Three names were stored; deleting "before" leaves one, because "damaged" is dropped in the
    // same change.
    ASSERT_TRUE(Click(EntryControl(*entries[0], "Delete")));
    EXPECT_EQ(Chess::Config::Config::GetSavedGameNames(), std::vector<std::string>{"after"});
}

// A name listed twice shows twice; once one entry has gone with the game, the other leads nowhere.
TEST_F(MenuSavedGames, ANameListedTwiceShowsTwoEntriesOfOneGame) {
    SaveGame("twice", 1, true, {"e2 e4"});
    // The second save adds the name to the list again but leads to the same game, as a game is
    // found by its name.
    SaveGame("twice", 1, true, {"e2 e4"});
    OpenMenu();
    ASSERT_TRUE(PressMenu("Load game"));
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_TRUE(Click(EntryControl(*entries[0], "Delete")));
    // Deleting removes both mentions of the name, not just the one behind the pressed entry.
    EXPECT_TRUE(Chess::Config::Config::GetSavedGameNames().empty());
    // The one game is gone: the list gives way to its empty note, the second entry with it.
    EXPECT_TRUE(MenuPanel().nothingToLoadUI->IsActiveSelf());
    EXPECT_FALSE(entries[1]->Object().IsActiveInHierarchy());
    // Called directly, since a hidden entry cannot be clicked. The wait is longer than the second
    // a game takes to start, so a wrong start would show.
    entries[1]->OnSelect();
    runtime.Advance(1.1);
    EXPECT_EQ(runtime.ActiveSceneName(), "menu");
}

} // namespace
