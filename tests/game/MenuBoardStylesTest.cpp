/*
 * Checks how the menu lets the player choose a board style, from the press of a button to the
 * board the game is played on. A choice moves the index, updates the caption and the store, deals
 * a new preview and sends the camera flying to that preview's spot. The tests follow this path
 * through the buttons or by calling the style manager directly, and advance the runtime where the
 * flight or the scene change needs time. Random deals are checked against the limits of a chess
 * set.
 */
#include "engine/render/Camera.h"
#include "engine/util/Rotation.h"
#include "game/ui/BoardConfigOptionUI.h"
#include "game/ui/boardBack.h"
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using MenuBoardStyles = MenuSceneFixture;

// Dereferences the instance unchecked, so a test has to open the menu first.
BoardConfigManager& Styles() {
    return *BoardConfigManager::instance;
}

Engine::SceneObject& Eye() {
    return Engine::Camera::Main()->Object();
}

TEST_F(MenuBoardStyles, PreviousAndNextWrapAndTheCaptionAndStoreFollow) {
    OpenMenu();
    ASSERT_TRUE(PressMenu("New game"));
    ASSERT_TRUE(PressMenu("One player"));
    ASSERT_EQ(Styles().options.size(), 4u);
    EXPECT_EQ(MenuManager::BoardConfig(), &Style("Marble"));
    const struct {
        const char* press;
        int index;
        const char* name;
    } steps[] = {{"Previous style", 3, "Wood"},
                 {"Next style", 0, "Marble"},
                 {"Next style", 1, "Normal"},
                 {"Next style", 2, "Tiled"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Taken from the option the press will lead to, not the one shown now. The replaced board
        // lives until the end of the frame, so the new one cannot get the same address.
        Engine::SceneObject* before = Styles().options[std::size_t(step.index)]->board.Get();
        ASSERT_TRUE(PressMenu(step.press));
        EXPECT_EQ(Styles().index, step.index);
        EXPECT_EQ(MenuPanel().chosenBoardText->text, std::string(step.name) + " Board");
        EXPECT_EQ(Store().GetString("board"), step.name);
        EXPECT_TRUE(Logged(Engine::LogLevel::Info, step.name));
        EXPECT_NE(Styles().options[std::size_t(step.index)]->board.Get(), before) << "dealt anew";
        EXPECT_EQ(MenuManager::BoardConfig(), &Style(step.name));
    }
    // The choice is what the game is played on, and it outlives the menu.
    ASSERT_TRUE(Click(*LevelOptions()[0]->button));
    runtime.Advance(1.05);
    ASSERT_EQ(runtime.ActiveSceneName(), "main");
    EXPECT_EQ(GameManager::CurrentBoardConfig(), &Style("Tiled"));
    EXPECT_EQ(MenuManager::BoardConfig(), &Style("Tiled"));
}

TEST_F(MenuBoardStyles, EveryDealHasOneKingEachAndNeverTwoFiguresOnASquare) {
    OpenMenu();
    Chess::UI::BoardConfigOptionUI& preview = *Styles().options[0];
    for (int deal = 0; deal < 200; ++deal) {
        preview.Shuffle();
        std::map<std::string, int> counts;
        std::set<std::pair<int, int>> squares;
        for (Engine::SceneObject* child : preview.board->Children()) {
            const std::string& name = child->Name();
            // The length test comes first because size() - 3 would wrap around for a shorter name
            // and make substr throw.
            if (name.size() < 3 || name.substr(name.size() - 3) != " 3D") continue;
            ++counts[name];
            const Engine::Vec3 p = child->LocalPosition();
            // Doubling turns half steps into whole numbers, 0.5 into 1 and 3.5 into 7, so a small
            // float error cannot round one square into another.
            EXPECT_TRUE(squares.emplace(int(std::lround(p.x * 2)), int(std::lround(p.z * 2))).second)
                << "two figures on one square";
            EXPECT_LE(std::abs(p.x), 3.5f);
            EXPECT_LE(std::abs(p.z), 3.5f);
        }
        // Indexing the map adds a zero for a name not dealt. A missing king therefore fails here,
        // while other missing pieces pass the upper limits below.
        ASSERT_EQ(counts["KingWhite 3D"], 1);
        ASSERT_EQ(counts["KingBlack 3D"], 1);
        for (const char* colour : {"White", "Black"}) {
            EXPECT_LE(counts[std::string("Queen") + colour + " 3D"], 1);
            EXPECT_LE(counts[std::string("Pawn") + colour + " 3D"], 8);
            for (const char* piece : {"Horse", "Bishop", "Castle"})
                EXPECT_LE(counts[std::string(piece) + colour + " 3D"], 2);
        }
        runtime.StepFrames(1); // the old board goes at the end of the frame
    }
    // After 200 deals a single board is left, so replaced boards do not pile up under the parent.
    EXPECT_EQ(Styles().options[0]->boardParent->ChildCount(), 1);
}

// The camera flies at its speed and ends exactly on the spot; a press during a flight starts a new one
// from where the camera is, without a jump.
TEST_F(MenuBoardStyles, TheCameraFlightEndsOnTheSpotAndANewPressFliesOnFromMidway) {
    OpenMenu();
    const Engine::SceneObject& spot0 = *Styles().options[0]->cameraSpot;
    EXPECT_EQ(Eye().Position(), spot0.Position());
    Styles().Next();
    const Engine::SceneObject& spot1 = *Styles().options[1]->cameraSpot;
    // Distance over speed gives the flight time in seconds, from which the times to advance below
    // are derived.
    const float flight = glm::distance(spot0.Position(), spot1.Position()) / Styles().cameraMoveSpeed;
    runtime.Advance(flight * 0.5);
    const Engine::Vec3 midway = Eye().Position();
    // The camera moves in frame steps, so half the time brings it near the middle but not exactly
    // there.
    EXPECT_NEAR(glm::distance(midway, spot0.Position()), glm::distance(midway, spot1.Position()), 0.4f);
    Styles().Next();
    EXPECT_EQ(Eye().Position(), midway);
    runtime.StepFrames(1);
    EXPECT_LT(glm::distance(Eye().Position(), midway), 0.3f);
    const Engine::SceneObject& spot2 = *Styles().options[2]->cameraSpot;
    const float rest = glm::distance(midway, spot2.Position()) / Styles().cameraMoveSpeed;
    runtime.Advance(rest - 0.05);
    // The clock is 0.05 s short of the arrival here and 0.05 s past it after the next advance,
    // which shows that the second flight keeps the same speed.
    EXPECT_NE(Eye().Position(), spot2.Position());
    runtime.Advance(0.1);
    EXPECT_EQ(Eye().Position(), spot2.Position());
    EXPECT_EQ(Eye().Rotation(), spot2.Rotation());
    // Already there: the flight ends at once.
    Styles().Select(2);
    EXPECT_EQ(Eye().Position(), spot2.Position());
    // No frame has been stepped since Select, so the routine must have finished within the call
    // itself.
    EXPECT_FALSE(Styles().IsRunning(Styles().lookingRoutine));
}

TEST_F(MenuBoardStyles, TheBackdropFollowsTheChosenStyleAndStartsOnTheFirst) {
    Store().SetString("board", "Wood");
    OpenMenu();
    // Opening the menu drops the stored style, so the first preview is shown rather than Wood.
    EXPECT_FALSE(Store().HasKey("board"));
    auto* back = runtime.GetScene().FindComponent<boardBack>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->obj1->IsActiveSelf());
    EXPECT_FALSE(back->obj4->IsActiveSelf());
    Styles().Previous();
    runtime.StepFrames(1);
    // Previous wraps from index 0 to 3, which brings up the fourth table; one frame later the
    // first is still active beside it.
    EXPECT_TRUE(back->obj4->IsActiveSelf());
    EXPECT_TRUE(back->obj1->IsActiveSelf());
    // Each table lies under its own preview.
    EXPECT_EQ(back->obj4->Position().x, Styles().options[3]->Object().Position().x);
}

} // namespace
