#include "engine/store/Store.h"
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using MenuLevels = MenuSceneFixture;

std::optional<int> OnDisk(const Engine::Store& store, const char* key) {
    const Engine::Store onDisk(store.Path());
    if (!onDisk.HasKey(key)) return std::nullopt;
    return onDisk.GetInt(key);
}

std::vector<bool> Unlocked(const std::vector<Chess::UI::LevelOption*>& options) {
    std::vector<bool> open;
    for (const auto* option : options) open.push_back(option->unlocked && option->button->interactable);
    return open;
}

void OpenLevelList(MenuSceneFixture& f) {
    ASSERT_TRUE(f.PressMenu("New game"));
    ASSERT_TRUE(f.PressMenu("One player"));
}

TEST_F(MenuLevels, ANewPlayerHasTheFirstLevelOpenAndNothingToAnimate) {
    OpenMenu();
    OpenLevelList(*this);
    const auto options = LevelOptions();
    ASSERT_EQ(options.size(), 8u);
    EXPECT_EQ(Unlocked(options), std::vector<bool>({true, false, false, false, false, false, false, false}));
    EXPECT_EQ(options[0]->image->sprite, options[0]->data.icon);
    EXPECT_EQ(options[1]->image->sprite, options[1]->data.lockedIcon);
    for (const auto* option : options) EXPECT_FALSE(Unlocking(*option)) << option->text->text;
    runtime.Advance(2);
    EXPECT_FALSE(Store().HasKey("Old Unlocked"));
    // A locked level cannot be started.
    EXPECT_FALSE(Click(*options[1]->button));
    runtime.Advance(1.1);
    EXPECT_EQ(runtime.ActiveSceneName(), "menu");
}

// Two unlocks to show: one a second, each counted (and in the file) once its second has passed, each
// option opened by the end of its own animation.
TEST_F(MenuLevels, NewUnlocksAnimateOneASecondAndAreStoredAtOnce) {
    Store().SetInt("Level", 3);
    OpenMenu();
    const auto options = LevelOptions();
    EXPECT_EQ(Unlocked(options), std::vector<bool>({true, false, false, false, false, false, false, false}));
    OpenLevelList(*this);
    EXPECT_TRUE(Unlocking(*options[1]));
    EXPECT_FALSE(Unlocking(*options[2]));
    runtime.Advance(0.9);
    EXPECT_TRUE(options[1]->unlocked);
    EXPECT_FALSE(Store().HasKey("Old Unlocked"));
    runtime.Advance(0.15);
    EXPECT_EQ(Store().GetInt("Old Unlocked"), 2);
    EXPECT_EQ(OnDisk(Store(), "Old Unlocked"), 2);
    EXPECT_TRUE(Unlocking(*options[2]));
    runtime.Advance(1.0);
    EXPECT_EQ(OnDisk(Store(), "Old Unlocked"), 3);
    runtime.Advance(1.0);
    EXPECT_EQ(Store().GetInt("Old Unlocked"), 3);
    EXPECT_EQ(Unlocked(options), std::vector<bool>({true, true, true, false, false, false, false, false}));
    for (const auto* option : options) EXPECT_FALSE(Unlocking(*option)) << option->text->text;
    EXPECT_TRUE(Click(*options[2]->button));
}

TEST_F(MenuLevels, AClosedListAnimatesNothingAndTheCountStopsAtTheLastLevel) {
    Store().SetInt("Level", 9);
    OpenMenu();
    ShownMenu().DisplayLevels(); // the list is not open
    runtime.Advance(2);
    EXPECT_FALSE(Store().HasKey("Old Unlocked"));
    for (const auto* option : LevelOptions()) EXPECT_FALSE(Unlocking(*option));

    OpenLevelList(*this);
    runtime.Advance(8.5);
    EXPECT_EQ(Store().GetInt("Old Unlocked"), 8);
    EXPECT_EQ(Unlocked(LevelOptions()), std::vector<bool>(8, true));
}

TEST_F(MenuLevels, ResetAsksFirstThenWipesEverythingAndSavesAtOnce) {
    Store().SetInt("Level", 4);
    Store().SetInt("Old Unlocked", 4);
    SaveGame("kept", 2, true, {"e2 e4"});
    Store().Save();
    OpenMenu();
    ASSERT_EQ(Entries().size(), 1u);
    ASSERT_TRUE(PressMenu("Reset progress"));
    EXPECT_TRUE(MenuPanel().resetConfirmUI->IsActiveSelf());
    // The question takes every press until it is answered.
    EXPECT_FALSE(PressMenu("New game"));
    ASSERT_TRUE(PressMenu("Cancel"));
    EXPECT_FALSE(MenuPanel().resetConfirmUI->IsActiveSelf());
    EXPECT_EQ(Store().GetInt("Level"), 4);

    ASSERT_TRUE(PressMenu("Reset progress"));
    ASSERT_TRUE(PressMenu("Reset"));
    EXPECT_FALSE(MenuPanel().resetConfirmUI->IsActiveSelf());
    EXPECT_EQ(OnDisk(Store(), "Level"), std::nullopt);
    EXPECT_EQ(OnDisk(Store(), "Old Unlocked"), std::nullopt);
    EXPECT_EQ(OnDisk(Store(), "Saved games count"), std::nullopt);
    EXPECT_EQ(Unlocked(LevelOptions()),
              std::vector<bool>({true, false, false, false, false, false, false, false}));
    runtime.StepFrames(1);
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(MenuPanel().nothingToLoadUI->IsActiveSelf());
    EXPECT_FALSE(MenuPanel().somethingToLoadUI->IsActiveSelf());
}

// Reset while an unlock is in its second: the routine must not store its count afterwards, nor its
// animation reopen the level, or the next visit shows levels open with "Level" back at 1.
TEST_F(MenuLevels, ResetDuringAnUnlockLeavesEveryLevelButTheFirstLocked) {
    Store().SetInt("Level", 3);
    OpenMenu();
    OpenLevelList(*this);
    const auto options = LevelOptions();
    ASSERT_TRUE(Unlocking(*options[1]));
    runtime.Advance(0.4);
    ShownMenu().Reset();
    runtime.Advance(2.5);
    EXPECT_FALSE(Store().HasKey("Old Unlocked"));
    EXPECT_FALSE(Store().HasKey("Level"));
    EXPECT_EQ(Unlocked(options), std::vector<bool>({true, false, false, false, false, false, false, false}));

    LoadMenu();
    WaitForMenu();
    EXPECT_EQ(Unlocked(LevelOptions()),
              std::vector<bool>({true, false, false, false, false, false, false, false}));
}

// Winning level 1 in the game unlocks level 2; back in the menu its unlock plays when the list opens.
TEST_F(MenuLevels, AWinInTheGameAnimatesTheNextLevelOnTheNextVisit) {
    // One move before White mates: 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6, and 4. Qxf7 is mate.
    SaveGame("nearly won", 1, true, {"e2 e4", "e7 e5", "f1 c4", "b8 c6", "d1 h5", "g8 f6"});
    OpenMenu();
    ASSERT_TRUE(PressMenu("Load game"));
    ASSERT_EQ(Entries().size(), 1u);
    ASSERT_TRUE(Click(EntryControl(*Entries()[0], "Resume")));
    runtime.Advance(1.05);
    ASSERT_EQ(runtime.ActiveSceneName(), "main");
    WaitForStart();
    Play("h5 f7");
    ASSERT_TRUE(Current().IsCheckmate());
    EXPECT_EQ(Store().GetInt("Level"), 2);
    ASSERT_TRUE(Press("Menu"));
    runtime.StepFrames(2);
    ASSERT_EQ(runtime.ActiveSceneName(), "menu");
    WaitForMenu();
    const auto options = LevelOptions();
    EXPECT_FALSE(options[1]->unlocked);
    OpenLevelList(*this);
    EXPECT_TRUE(Unlocking(*options[1]));
    runtime.Advance(1.05);
    EXPECT_TRUE(options[1]->unlocked);
    EXPECT_EQ(Store().GetInt("Old Unlocked"), 2);
    EXPECT_FALSE(Unlocking(*options[2]));
}

} // namespace
