/*
 * Checks one slot for a captured figure as it is filled, refilled, cleared and switched between 3D
 * and 2D. Init creates both models under the slot's fxParent and activates one; SwitchDimensions
 * swaps which one is active, and Clear removes both. The anchor is moved and turned, so a model
 * that ignored it would stand out.
 */
#include "content/game/BoardConfigs.h"
#include "content/game/KilledFigureTemplate.h"
#include "engine/headless/Headless.h"
#include "engine/util/Rotation.h"
#include "game/visual/KilledFigureVisual.h"

#include <gtest/gtest.h>

namespace {

using Chess::Figure;

// One slot built from the scene's template under a turned anchor, filled with the Marble style's
// models.
class CapturedSlot : public testing::Test {
protected:
    Engine::Headless runtime;
    Engine::SceneObject& anchor = runtime.GetScene().CreateObject("Anchor");
    KilledFigureVisual* slot = nullptr;
    const Chess::Config::FigureFX& queen =
        Content::BoardConfigs()[0].figuresFX[std::size_t(Figure::QueenBlack)];
    const Chess::Config::FigureFX& rook =
        Content::BoardConfigs()[0].figuresFX[std::size_t(Figure::CastleWhite)];

    void SetUp() override {
        anchor.SetPosition({5.1f, 0, 1.25f});
        anchor.SetRotation(Engine::Rotation::Euler(0, 30, 0));
        slot = runtime.GetScene()
                   .Instantiate(Content::KilledFigureTemplate, &anchor)
                   .GetComponent<KilledFigureVisual>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use slot
        // without checking it.
        ASSERT_NE(slot, nullptr);
    }

    bool Alive(Engine::SceneObject* o) const { return o && !o->IsDestroyed(); }
};

TEST_F(CapturedSlot, FilledInEitherDimensionShowsOnlyThatModelAtTheAnchor) {
    for (bool show3D : {true, false}) {
        // The second pass fills the slot that the first one left in 3D, so it also covers a refill
        // that changes the dimension.
        slot->Init(queen.template3D, queen.template2D, show3D);
        ASSERT_TRUE(slot->fx3D && slot->fx2D);
        EXPECT_EQ(slot->is3D, show3D);
        EXPECT_EQ(slot->fx3D->IsActiveSelf(), show3D);
        EXPECT_EQ(slot->fx2D->IsActiveSelf(), !show3D);
        EXPECT_EQ(slot->fx2D->Parent(), slot->fxParent);
        EXPECT_EQ(slot->fx3D->Parent(), slot->fxParent);
        EXPECT_EQ(slot->fx2D->SiblingIndex() + 1, slot->fx3D->SiblingIndex()) << "2D attached first";
        // World positions and rotations are compared, for the hidden model too, since a later
        // switch shows it without placing it anew.
        for (Engine::SceneObject* model : {slot->fx3D, slot->fx2D}) {
            EXPECT_LT(glm::distance(model->Position(), anchor.Position()), 1e-5f);
            EXPECT_LT(Engine::Rotation::Angle(model->Rotation(), anchor.Rotation()), 0.01f);
        }
    }
}

TEST_F(CapturedSlot, RefillingOrClearingDestroysTheOldModels) {
    slot->Init(queen.template3D, queen.template2D, true);
    Engine::SceneObject* old3D = slot->fx3D;
    Engine::SceneObject* old2D = slot->fx2D;
    slot->Init(rook.template3D, rook.template2D, true);
    // The old models are examined before any frame is stepped, while their pointers can still be
    // asked whether they are destroyed.
    EXPECT_TRUE(old3D->IsDestroyed());
    EXPECT_TRUE(old2D->IsDestroyed());
    EXPECT_TRUE(Alive(slot->fx3D));
    EXPECT_EQ(slot->fx3D->Name(), "CastleWhite 3D");

    Engine::SceneObject* last3D = slot->fx3D;
    slot->Clear();
    EXPECT_TRUE(last3D->IsDestroyed());
    EXPECT_EQ(slot->fx3D, nullptr);
    EXPECT_EQ(slot->fx2D, nullptr);
    // The children are counted only after a frame, as destroyed objects are expected to have left
    // their parent by then.
    runtime.StepFrames(1);
    EXPECT_EQ(slot->fxParent->ChildCount(), 0);
}

TEST_F(CapturedSlot, AnEmptySlotStillFlipsItsFlagAndAFilledOneSwapsItsModels) {
    // With no models to swap, only the flag changes: true, false, true. It must not touch the null
    // fx3D and fx2D.
    slot->is3D = true;
    slot->SwitchDimensions();
    EXPECT_FALSE(slot->is3D);
    slot->SwitchDimensions();
    EXPECT_TRUE(slot->is3D);

    slot->Init(queen.template3D, queen.template2D, true);
    slot->SwitchDimensions();
    EXPECT_FALSE(slot->fx3D->IsActiveSelf());
    EXPECT_TRUE(slot->fx2D->IsActiveSelf());
    slot->SwitchDimensions();
    EXPECT_TRUE(slot->fx3D->IsActiveSelf());
    EXPECT_FALSE(slot->fx2D->IsActiveSelf());
}

} // namespace
