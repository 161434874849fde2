/*
 * Checks what the player sees of a game: where the 3D camera stands, how the 2D camera and models
 * are turned, which view is active and which panel is in use. The tests play moves, press View or
 * resize the screen, then compare the cameras with the spots of the current panel. The 2D camera
 * is expected to turn even while the 3D view is shown, so that a switch finds it on the right
 * side.
 */
#include "engine/util/Rotation.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using GameViews = GameSceneFixture;
using Engine::Rotation::Angle;
using Engine::Rotation::Euler;

// Largest Angle between two rotations that still counts as equal. The views of the two sides are a
// half turn apart, so this slack cannot confuse them.
constexpr float Degrees = 0.5f;

// The 3D camera stands exactly on the spot.
void ExpectAt(const Engine::Camera& camera, const Engine::SceneObject& spot) {
    EXPECT_LT(glm::length(camera.Object().Position() - spot.Position()), 1e-4f);
    EXPECT_LT(Angle(camera.Object().Rotation(), spot.Rotation()), Degrees);
}

// Every 2D model on the board that is shown, with its turn about the vertical.
void ExpectShown2DModelsTurned(GameSceneFixture& test, float yDegrees) {
    // Counts the figures compared, so that a board without figures fails instead of passing with
    // nothing checked.
    int shown = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const TileVisual& tile = *test.Board()(x, y);
            if (tile.Figure() == Chess::Figure::Empty) continue;
            const auto [model3D, model2D] = tile.figureModes[std::size_t(Chess::ToInt(tile.Figure()))];
            ASSERT_TRUE(model2D->IsActiveInHierarchy()) << tile.CoordName();
            ASSERT_FALSE(model3D->IsActiveInHierarchy()) << tile.CoordName();
            EXPECT_LT(Angle(model2D->Rotation(), Euler(0, yDegrees, 0)), Degrees) << tile.CoordName();
            ++shown;
        }
    EXPECT_GT(shown, 0);
}

TEST_F(GameViews, InATwoPlayerGameTheViewTurnsWithTheSideToMove) {
    StartTwoPlayers();
    WaitForStart();
    ExpectAt(*Game().cam3D, *Panel().whitesCameraSpot);
    EXPECT_LT(Angle(Game().cam2D->Object().Rotation(), Euler(90, 0, 90)), Degrees);

    Play("e2 e4");
    ExpectAt(*Game().cam3D, *Panel().blacksCameraSpot);
    EXPECT_LT(Angle(Game().cam2D->Object().Rotation(), Euler(90, 0, -90)), Degrees);
    ASSERT_TRUE(Press("View"));
    ExpectShown2DModelsTurned(*this, 180);

    Play("e7 e5"); // tapped through the 2D camera now
    ASSERT_EQ(Game().Moves().size(), 2u);
    EXPECT_LT(Angle(Game().cam2D->Object().Rotation(), Euler(90, 0, 90)), Degrees);
    ExpectShown2DModelsTurned(*this, 0);
    ASSERT_TRUE(Press("View"));
    // The second move was played in the 2D view, yet after the switch back the 3D camera must
    // stand on White's side.
    ExpectAt(*Game().cam3D, *Panel().whitesCameraSpot);
}

TEST_F(GameViews, AgainstTheBotTheBoardIsSeenFromThePlayersSideOnly) {
    StartOnePlayer(1, false);
    WaitForStart();
    // The human plays Black, so the camera stands on Black's spot although the bot, as White, is
    // to move first.
    ExpectAt(*Game().cam3D, *Panel().blacksCameraSpot);
    runtime.Advance(0.6);
    ASSERT_EQ(Game().Moves().size(), 1u);
    ExpectAt(*Game().cam3D, *Panel().blacksCameraSpot);
    Play("e7 e6");
    ExpectAt(*Game().cam3D, *Panel().blacksCameraSpot);
    EXPECT_LT(Angle(Game().cam2D->Object().Rotation(), Euler(90, 0, -90)), Degrees);
}

TEST_F(GameViews, TheViewSwitchFlipsEverythingOnceAndTheShownViewStaysPut) {
    StartTwoPlayers();
    WaitForStart();
    // Asking for the view already shown must change nothing; a plain toggle would go to 2D here.
    Game().SelectDisplayDimension(true);
    EXPECT_TRUE(Board().show3D);
    EXPECT_TRUE(Tile("e2").show3d);

    ASSERT_TRUE(Press("View"));
    EXPECT_FALSE(Game().IsDisplaying3D());
    EXPECT_TRUE(Game().cam2D->Object().IsActiveSelf());
    EXPECT_FALSE(Game().cam3D->Object().IsActiveSelf());
    EXPECT_FALSE(Board().show3D);
    EXPECT_EQ(Game().CurrentAudioSource(), Game().source2D.Get());
    Game().SelectDisplayDimension(false);
    EXPECT_FALSE(Board().show3D);
    Play("e2 e4");
    // The move sound has to come from the audio source of the shown view, here the 2D one.
    EXPECT_EQ(Game().source2D->LastPlayedClip(), Game().moveSound);

    ASSERT_TRUE(Press("View"));
    EXPECT_TRUE(Game().IsDisplaying3D());
    EXPECT_TRUE(Board().show3D);
    EXPECT_TRUE(Tile("e4").show3d);
}

// Turning the phone: the landscape panel takes over the result, the scores and the open dialog, and
// the camera moves to the new panel's spot. A size whose closest panel is the shown one changes nothing.
TEST_F(GameViews, TurningTheScreenSwapsThePanelAndCarriesTheGame) {
    // White is one move from mate: h5 f7 ends the game, which gives the portrait panel a result
    // and a score to hand over.
    Resume(GameOf({"e2 e4", "e7 e5", "f1 c4", "b8 c6", "d1 h5", "g8 f6"}, 1, true));
    WaitForStart();
    Play("h5 f7");
    ASSERT_TRUE(Press("Save"));
    ASSERT_TRUE(Panel().saveUI->IsActiveSelf());
    Panel().saveText->SetText("Before turning");
    Chess::UI::Responsive::GameUI* portrait = Game().UI();

    runtime.SetScreenSize({1920, 1080});
    runtime.Advance(0.1);
    Chess::UI::Responsive::GameUI* landscape = Game().UI();
    ASSERT_NE(landscape, portrait);
    EXPECT_FALSE(portrait->FX()->IsActiveSelf());
    EXPECT_TRUE(landscape->FX()->IsActiveSelf());
    ExpectAt(*Game().cam3D, *Panel().whitesCameraSpot);
    EXPECT_EQ(Panel().gameOverText->text, "White Won!");
    EXPECT_TRUE(Panel().gameOverUI->IsActiveSelf());
    EXPECT_TRUE(Panel().nextLevelUI->IsActiveSelf());
    EXPECT_EQ(Panel().whiteScoreText->text, "1");
    EXPECT_TRUE(Panel().saveUI->IsActiveSelf());
    EXPECT_EQ(Panel().saveText->GetText(), "Before turning");

    // Puts the camera off its spot as a marker. If the resize to 1900 by 1100 set the panel up
    // again, the camera would return to the spot and the exact comparison below would fail.
    Game().cam3D->Object().SetPosition({0, 50, 0});
    runtime.SetScreenSize({1900, 1100});
    runtime.Advance(0.1);
    EXPECT_EQ(Game().UI(), landscape);
    EXPECT_EQ(Game().cam3D->Object().Position(), Engine::Vec3(0, 50, 0));
}

} // namespace
