/*
 * Plays the menu scene through in simulated time and checks which panels, lists and scenes are up
 * after each press or wait. Store values and saved games are written before the menu is loaded,
 * because the levels and entries are built from them while it comes up. The tests then press
 * controls by name or by option and read the result from the shown panel. Two of them keep a
 * reference to the portrait panel, to tell a variant that lived on from one that was rebuilt.
 */
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using MenuFlow = MenuSceneFixture;

// Runs the runtime until `seconds` after the menu scene started.
void AdvanceTo(MenuSceneFixture& f, double seconds) {
    // Advance takes a duration, so the time already spent in the scene is subtracted: from 0.38, a
    // call with 0.42 runs about 0.04 more. Calls in one test therefore need rising times.
    f.runtime.Advance(seconds - f.SinceSceneStart());
}

TEST_F(MenuFlow, ThePanelTheLevelsAndTheSavedGamesComeUpInTheirOrder) {
    SaveGame("kept", 2, true, {"e2 e4"});
    LoadMenu();
    // Each stage is bracketed by a check just before it and one just after: no panel at 0.38 but
    // one at 0.42, levels by 0.47, saved games by 0.52. A stage that moves by more than a few
    // hundredths breaks the test.
    AdvanceTo(*this, 0.38);
    EXPECT_EQ(Menu().UI(), nullptr);
    AdvanceTo(*this, 0.42);
    ASSERT_NE(Menu().UI(), nullptr);
    EXPECT_EQ(ShownMenu().Size(), Engine::Vec2i(1080, 1920));
    EXPECT_TRUE(ShownMenu().IsShown());
    EXPECT_EQ(MenuPanel().chosenBoardText->text, "Marble Board");
    EXPECT_TRUE(MenuPanel().optionsUI->IsActiveSelf());
    EXPECT_TRUE(MenuPanel().optionsUI->Child(0)->IsActiveSelf());
    for (auto* hidden : {&MenuPanel().newGameUI, &MenuPanel().backButtonUI, &MenuPanel().loadGameUI,
                         &MenuPanel()._1PlayerUI, &MenuPanel()._2PlayersUI})
        EXPECT_FALSE((*hidden)->IsActiveSelf()) << (*hidden)->Name();
    EXPECT_TRUE(LevelOptions().empty());

    AdvanceTo(*this, 0.47);
    ASSERT_EQ(LevelOptions().size(), 8u);
    EXPECT_EQ(LevelOptions()[0]->text->text, "Level 1");
    EXPECT_EQ(LevelOptions()[7]->text->text, "Level 8");
    EXPECT_TRUE(Entries().empty());
    // The side is not marked yet at this point; White's icon turns to the chosen one only by the
    // next check, along with the saved games.
    EXPECT_NE(MenuPanel().whiteSideImage->sprite, Menu().chosenIcon);

    AdvanceTo(*this, 0.52);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0]->nameText->text, "kept");
    EXPECT_TRUE(Menu().playerIsWhite);
    EXPECT_EQ(MenuPanel().whiteSideImage->sprite, Menu().chosenIcon);
    EXPECT_EQ(MenuPanel().blackSideImage->sprite, Menu().notChosenIcon);
}

// Black against level 2, chosen through the panels; the game comes a second after the tap with the bot
// opening as White; its Menu button brings the menu back, with one loader and one set of panels.
TEST_F(MenuFlow, AGameChosenInTheMenuStartsASecondLaterAndItsMenuButtonLeadsBack) {
    // With both values equal there is no unlock left to animate, so the second level's button
    // takes a press as soon as the list opens.
    Store().SetInt("Level", 2);
    Store().SetInt("Old Unlocked", 2);
    OpenMenu();
    ASSERT_TRUE(PressMenu("New game"));
    ASSERT_TRUE(PressMenu("One player"));
    EXPECT_TRUE(MenuPanel()._1PlayerUI->IsActiveSelf());
    EXPECT_TRUE(MenuPanel().backButtonUI->IsActiveSelf());
    ASSERT_TRUE(PressMenu("Play as Black"));
    EXPECT_FALSE(Menu().playerIsWhite);
    EXPECT_EQ(MenuPanel().blackSideImage->sprite, Menu().chosenIcon);

    // Kept because the check after the scene change needs this very panel; by then the menu that
    // showed it is no longer the active scene.
    MenuUI& panel = ShownMenu();
    ASSERT_TRUE(Click(*LevelOptions()[1]->button));
    const double tapped = runtime.VirtualTime();
    EXPECT_TRUE(runtime.GetScene().Find("Loading screen"));
    // The Back button goes at once; a second press anywhere meets the loading overlay.
    EXPECT_FALSE(MenuPanel().backButtonUI->IsActiveSelf());
    EXPECT_FALSE(Click(*LevelOptions()[0]->button));
    // 0.95 and then 0.1 put the change of scene between 0.95 and 1.05 seconds after the tap.
    runtime.Advance(0.95);
    EXPECT_EQ(runtime.ActiveSceneName(), "menu");
    EXPECT_TRUE(ShownMenu().IsShown());
    runtime.Advance(0.1);
    EXPECT_EQ(runtime.ActiveSceneName(), "main");
    EXPECT_NEAR(runtime.VirtualTime() - tapped, 1.0, 0.1);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(GameManager::level, 2);
    EXPECT_FALSE(GameManager::playerIsWhite);
    EXPECT_EQ(GameManager::CurrentBoardConfig(), &Style("Marble"));

    // The player is Black, so the single move found here was made without any press on the board.
    runtime.Advance(1.2);
    ASSERT_EQ(Game().Moves().size(), 1u);
    EXPECT_TRUE(Current().lastMoveByWhite);
    ASSERT_TRUE(Press("Menu"));
    runtime.StepFrames(2);
    EXPECT_EQ(runtime.ActiveSceneName(), "menu");
    WaitForMenu();
    EXPECT_EQ(CountInScene<LoadManager>(), 1u);
    // One set is four variants; a second set made on the way back would give eight.
    EXPECT_EQ(CountInScene<MenuUI>(), 4u);
    EXPECT_EQ(CountInScene<Chess::UI::Responsive::GameUI>(), 4u);
    EXPECT_TRUE(ShownMenu().IsShown());
    EXPECT_TRUE(MenuPanel().optionsUI->IsActiveSelf());
    // The choice of Black does not outlast the visit: a fresh menu starts with White again.
    EXPECT_TRUE(Menu().playerIsWhite);
    EXPECT_EQ(LevelOptions().size(), 8u);
}

// Back climbs one panel at a time, from the two-player panel to the new game panel to the options,
// where the button hides itself. The second half starts a game from there to show that the way
// down still works.
TEST_F(MenuFlow, TwoPlayersAndTheBackButton) {
    OpenMenu();
    ASSERT_TRUE(PressMenu("New game"));
    ASSERT_TRUE(PressMenu("Two players"));
    EXPECT_TRUE(MenuPanel()._2PlayersUI->IsActiveSelf());
    ASSERT_TRUE(PressMenu("Back"));
    EXPECT_FALSE(MenuPanel()._2PlayersUI->IsActiveSelf());
    EXPECT_TRUE(MenuPanel().newGameUI->IsActiveSelf());
    ASSERT_TRUE(PressMenu("Back"));
    EXPECT_TRUE(MenuPanel().optionsUI->IsActiveSelf());
    EXPECT_FALSE(MenuPanel().backButtonUI->IsActiveSelf());

    ASSERT_TRUE(PressMenu("New game"));
    ASSERT_TRUE(PressMenu("Two players"));
    // The menu starts on the Marble style, so a single step leads to Normal, which the game must
    // then use.
    ASSERT_TRUE(PressMenu("Next style"));
    ASSERT_TRUE(PressMenu("Play"));
    runtime.Advance(1.05);
    ASSERT_EQ(runtime.ActiveSceneName(), "main");
    EXPECT_FALSE(GameManager::IsPlayingAgainstBot());
    // A game without a bot has level -1, the same value that two-player saves are given.
    EXPECT_EQ(GameManager::level, -1);
    EXPECT_EQ(GameManager::CurrentBoardConfig(), &Style("Normal"));
}

TEST_F(MenuFlow, ExitQuits) {
    OpenMenu();
    ASSERT_TRUE(PressMenu("Exit"));
    EXPECT_TRUE(runtime.IsQuitRequested());
}

// The entries and options of the first visit must not linger under the variant that showed them: it
// survives the game, and shows them again when the screen turns back.
TEST_F(MenuFlow, ListsOfAnEarlierVisitAreGoneFromEveryVariant) {
    SaveGame("first", 1, true, {"e2 e4"});
    OpenMenu();
    MenuUI& portrait = ShownMenu();
    ASSERT_EQ(Entries().size(), 1u);
    ASSERT_TRUE(PressMenu("New game"));
    ASSERT_TRUE(PressMenu("One player"));
    ASSERT_TRUE(Click(*LevelOptions()[0]->button));
    runtime.Advance(1.1);
    ASSERT_EQ(runtime.ActiveSceneName(), "main");
    // Turned during the game, so the menu comes back in a landscape variant while the first
    // visit's lists were shown under the portrait one.
    runtime.SetScreenSize({1920, 1080});
    runtime.Advance(0.6);
    ASSERT_TRUE(Press("Menu"));
    runtime.StepFrames(2);
    ASSERT_EQ(runtime.ActiveSceneName(), "menu");
    WaitForMenu();
    EXPECT_EQ(ShownMenu().Size(), Engine::Vec2i(1920, 1080));
    runtime.SetScreenSize({1080, 1920});
    runtime.Advance(0.1);
    // The same address as before the game proves that the portrait variant survived; a rebuilt one
    // would have nothing stale to show and the test would prove nothing.
    ASSERT_EQ(&ShownMenu(), &portrait);
    ASSERT_EQ(Entries().size(), 1u);
    // An entry left from the first visit would still point to that visit's menu.
    EXPECT_EQ(Entries()[0]->manager.Get(), &Menu());
    EXPECT_EQ(LevelOptions().size(), 8u);
    // The lists hang under one variant at a time, so the parents of all the others must be empty.
    for (const auto& entry : *LoadManager::instance->menuUIs) {
        if (entry.Get() == &portrait) continue;
        EXPECT_EQ(entry.Get()->Data().loadedBoardsParent->ChildCount(), 0);
        EXPECT_EQ(entry.Get()->Data().levelsParent->ChildCount(), 0);
    }
}

// Turning the screen in the menu carries the open panels, the side, the caption and the lists over;
// nothing is rebuilt.
TEST_F(MenuFlow, TurningTheScreenCarriesTheMenuOver) {
    SaveGame("a", 1, true, {"e2 e4"});
    SaveGame("b", -1, true, {"d2 d4"});
    OpenMenu();
    ASSERT_TRUE(PressMenu("New game"));
    ASSERT_TRUE(PressMenu("One player"));
    ASSERT_TRUE(PressMenu("Play as Black"));
    ASSERT_TRUE(PressMenu("Next style"));
    // These hold pointers, so the comparisons after the turn check for the very same objects and
    // not for equal copies.
    const auto entries = Entries();
    const auto options = LevelOptions();
    MenuUI& portrait = ShownMenu();
    runtime.SetScreenSize({1920, 1080});
    runtime.StepFrames(2);
    ASSERT_NE(&ShownMenu(), &portrait);
    EXPECT_FALSE(portrait.IsShown());
    EXPECT_TRUE(MenuPanel()._1PlayerUI->IsActiveSelf());
    EXPECT_FALSE(MenuPanel().optionsUI->IsActiveSelf());
    EXPECT_TRUE(MenuPanel().backButtonUI->IsActiveSelf());
    EXPECT_EQ(MenuPanel().chosenBoardText->text, "Normal Board");
    EXPECT_EQ(MenuPanel().blackSideImage->sprite, Menu().chosenIcon);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(LevelOptions(), options);
    EXPECT_EQ(portrait.Data().loadedBoardsParent->ChildCount(), 0);
    EXPECT_EQ(portrait.Data().levelsParent->ChildCount(), 0);
    // A press must still reach a button after its move to the other variant; the first level is
    // used because it is open without any progress.
    EXPECT_TRUE(Click(*LevelOptions()[0]->button));
}

} // namespace
