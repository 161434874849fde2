#include "PanelChecks.h"
#include "content/game/GamePanels.h"
#include "content/game/GamePanelsIcons.h"
#include "engine/headless/Headless.h"
#include "engine/ui/Image.h"
#include "game/management/LoadManager.h"
#include "game/management/SaveInputManager.h"
#include "game/ui/ResultCard.h"
#include "game/ui/responsive/GameUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Chess::UI::Responsive::GameUI;
using Engine::Vec2i;

// The four variants of the game, shown and swapped by hand as the game controller does.
class PanelSwap : public testing::Test {
protected:
    PanelSwap() { loader = &MakeGameLoader(runtime.GetScene()); }
    GameUI& Variant(Vec2i size) { return *loader->GetClosestGameUI(size); }
    // The swap of a screen-size report: the shown panel goes, the new one takes over its state.
    void Swap(GameUI& from, GameUI& to) {
        from.FX()->SetActive(false);
        to.OnActivated(&from.Data());
        runtime.StepFrames(1);
    }

    Engine::Headless runtime;
    LoadManager* loader = nullptr;
};

TEST_F(PanelSwap, TurningTheDeviceCarriesTheResultTheScoresAndTheSoundPicture) {
    GameUI& portrait = Variant({1080, 1920});
    GameUI& landscape = Variant({1920, 1080});
    portrait.OnActivated(nullptr);
    GameUI::UIData& old = portrait.Data();
    old.whiteScoreText->text = "2";
    old.blackScoreText->text = "1";
    old.gameOverText->text = "Black Won!";
    old.gameOverText->color = {0, 0, 0, 1};
    old.gameOverUI->SetActive(true);
    old.nextLevelUI->SetActive(true);
    old.audioAllowedImage->sprite = Content::SoundOffIcon();
    runtime.SetScreenSize({1920, 1080});
    Swap(portrait, landscape);

    const GameUI::UIData& now = landscape.Data();
    EXPECT_FALSE(portrait.IsShown());
    EXPECT_TRUE(landscape.IsShown());
    EXPECT_EQ(now.whiteScoreText->text, "2");
    EXPECT_EQ(now.blackScoreText->text, "1");
    EXPECT_TRUE(now.gameOverUI->IsActiveInHierarchy());
    EXPECT_EQ(now.gameOverText->text, "Black Won!");
    EXPECT_EQ(now.gameOverText->color, (Engine::Rgba{0, 0, 0, 1})) << "black on the light card, as before";
    EXPECT_TRUE(now.nextLevelUI->IsActiveInHierarchy());
    EXPECT_EQ(now.audioAllowedImage->sprite, Content::SoundOffIcon());
    EXPECT_FALSE(now.saveUI->IsActiveSelf());

    // And back again.
    runtime.SetScreenSize({1080, 1920});
    Swap(landscape, portrait);
    EXPECT_EQ(portrait.Data().gameOverText->text, "Black Won!");
    EXPECT_TRUE(portrait.Data().nextLevelUI->IsActiveInHierarchy());
}

TEST_F(PanelSwap, AnOpenSaveDialogStaysOpenWithTheNameTypedSoFar) {
    GameUI& portrait = Variant({1080, 1920});
    GameUI& tablet = Variant({1536, 2048});
    portrait.OnActivated(nullptr);
    portrait.OpenSaveDialog();
    runtime.StepFrames(1);
    portrait.Data().saveText->SetText("Quick game");
    runtime.SetScreenSize({1536, 2048});
    Swap(portrait, tablet);

    ASSERT_TRUE(tablet.Data().saveUI->IsActiveInHierarchy());
    // Opening a dialog offers the date as the name; the carried name must win over it.
    EXPECT_EQ(tablet.Data().saveText->GetText(), "Quick game");
    ASSERT_TRUE(SaveInputManager::instance);
    EXPECT_EQ(&SaveInputManager::instance->Object(), tablet.Data().saveUI.Get()) << "the shown dialog saves";
    EXPECT_EQ(SaveInputManager::instance->SaveName(), "Quick game");
}

TEST_F(PanelSwap, TheFirstPanelOfASceneStartsWithNoResultNoNextLevelAndNoDialog) {
    GameUI& portrait = Variant({1080, 1920});
    // What an earlier game in the same run left on this variant: a win that unlocked a level.
    portrait.Data().gameOverUI->SetActive(true);
    portrait.Data().nextLevelUI->SetActive(true);
    portrait.Data().saveUI->SetActive(true);
    portrait.OnActivated(nullptr);
    runtime.StepFrames(1);
    EXPECT_TRUE(portrait.IsShown());
    EXPECT_FALSE(portrait.Data().gameOverUI->IsActiveSelf());
    EXPECT_FALSE(portrait.Data().nextLevelUI->IsActiveSelf()) << "the next-level control belongs to its game";
    EXPECT_FALSE(portrait.Data().saveUI->IsActiveSelf());
    // A later game over shows the result card alone until a win unlocks a level again.
    portrait.Data().gameOverUI->SetActive(true);
    EXPECT_FALSE(portrait.Data().nextLevelUI->IsActiveInHierarchy());
}

TEST_F(PanelSwap, EveryResultReadsOnItsCard) {
    GameUI& portrait = Variant({1080, 1920});
    portrait.OnActivated(nullptr);
    portrait.Data().gameOverUI->SetActive(true);
    const Engine::Rgba results[] = {
        {1, 1, 1, 1}, {0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.94f, 0.63f, 0.13f, 1}};
    for (const Engine::Rgba colour : results) {
        portrait.Data().gameOverText->color = colour;
        runtime.StepFrames(1);
        const Engine::Image& card = *portrait.Data().gameOverUI->GetComponent<Engine::Image>();
        EXPECT_GE(Chess::UI::ResultCard::Contrast(colour, card.color), 4.5f)
            << colour.r << ", " << colour.g << ", " << colour.b;
    }
}

} // namespace
