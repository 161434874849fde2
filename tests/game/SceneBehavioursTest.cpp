/*
 * Checks the small scene components one by one: backdrop, closing animation, level override,
 * camera slider, lamp, paired buttons and two objects that remove or hide themselves. Each test
 * builds bare objects, wires the component's public fields by hand and then steps frames or
 * advances time. Where a component acts after a delay, the test looks shortly before and shortly
 * after it.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/Headless.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Slider.h"
#include "engine/util/Log.h"
#include "engine/util/Rotation.h"
#include "game/scene/CameraSliderController.h"
#include "game/scene/Lamp.h"
#include "game/scene/disableonj.h"
#include "game/scene/test.h"
#include "game/ui/boardBack.h"
#include "game/ui/btn_Cntrl.h"
#include "game/ui/dest.h"
#include "game/ui/m_AnimController.h"

#include <gtest/gtest.h>

namespace {

struct SceneBehaviours : testing::Test {
    Engine::Headless runtime;
    Engine::Scene& Scene() { return runtime.GetScene(); }
    // The active state is set before a caller adds components, so an object made inactive is
    // already hidden when they arrive.
    Engine::SceneObject& Make(const char* name, bool active = true) {
        Engine::SceneObject& o = Scene().CreateObject(name);
        o.SetActive(active);
        return o;
    }
};

// The stored "board" name picks the object to show. With no key, or with a name such as "Glass"
// that matches none, obj1 is shown. Showing one leaves the others as they are, so after "Wood" and
// then "Tiled" both are active.
TEST_F(SceneBehaviours, TheBackdropShowsTheNamedStyleAndNeverHidesOne) {
    auto& back = Make("Backdrops").AddComponent<boardBack>();
    back.obj1 = &Make("Marble", false);
    back.obj2 = &Make("Normal", false);
    back.ob3 = &Make("Tiled", false);
    back.obj4 = &Make("Wood", false);
    runtime.StepFrames(1);
    EXPECT_TRUE(back.obj1->IsActiveSelf()) << "absent key";
    // Hidden by hand, because the component would leave it shown and the check after "Wood" could
    // not tell whether it had been shown again.
    back.obj1->SetActive(false);
    runtime.GetStore().SetString("board", "Wood");
    runtime.StepFrames(1);
    EXPECT_TRUE(back.obj4->IsActiveSelf());
    EXPECT_FALSE(back.obj1->IsActiveSelf());
    runtime.GetStore().SetString("board", "Tiled");
    runtime.StepFrames(1);
    EXPECT_TRUE(back.ob3->IsActiveSelf());
    EXPECT_TRUE(back.obj4->IsActiveSelf());
    EXPECT_EQ(back.debugd, "Tiled");
    runtime.GetStore().SetString("board", "Glass");
    runtime.StepFrames(1);
    EXPECT_TRUE(back.obj1->IsActiveSelf());
}

TEST_F(SceneBehaviours, TheClosingAnimationRunsOnlyWhileItsParentIsShown) {
    Engine::SceneObject& parent = Make("Card");
    auto& closer = parent.AddComponent<m_AnimController>();
    auto& anim = parent.AddComponent<Engine::Animator>();
    anim.AddState("Open", 0);
    anim.AddState("Close", 0.3f);
    closer.anim = {&anim};
    closer.clip_name = "Close";
    closer.time = 0.3f;
    closer.close_Obj = &parent;
    // With the parent hidden, DoFunction must neither change the animation nor schedule the
    // closing call.
    closer.parentObject = &Make("Parent", false);
    runtime.StepFrames(1);
    closer.DoFunction();
    EXPECT_TRUE(anim.IsInState("Open"));
    EXPECT_FALSE(closer.IsInvoking("doF"));
    closer.parentObject = &parent;
    closer.DoFunction();
    EXPECT_TRUE(anim.IsInState("Close"));
    // The delay is 0.3 seconds: at 0.25 the card is still shown, and at 0.35 it is gone.
    runtime.Advance(0.25);
    EXPECT_TRUE(parent.IsActiveSelf());
    runtime.Advance(0.1);
    EXPECT_FALSE(parent.IsActiveSelf());
}

// The component keeps the level it read, 12, and then writes 10, so even a higher stored level is
// lowered.
TEST_F(SceneBehaviours, TheLevelOverrideStoresTenOverAnyLevel) {
    runtime.GetStore().SetInt("Level", 12);
    auto& override = Make("Unlock").AddComponent<test>();
    runtime.StepFrames(1);
    EXPECT_EQ(override.level, 12);
    EXPECT_EQ(runtime.GetStore().GetInt("Level"), 10);
}

TEST_F(SceneBehaviours, TheSliderTurnsTheCameraAboutTheVerticalOnly) {
    auto& camera = Make("Camera").AddComponent<Engine::Camera>();
    // Starts with pitch and roll, so the test fails if the slider changes just the vertical angle
    // and keeps the other two.
    camera.Object().SetRotation(Engine::Rotation::Euler(35, 10, 5));
    auto& slider = Make("Slider").AddComponent<Engine::Slider>();
    slider.minValue = 0;
    slider.maxValue = 360;
    auto& turner = Make("Turner").AddComponent<CameraSliderController>();
    turner.mainCamera = &camera;
    turner.angleSlider = &slider;
    // Gives the controller a frame to start before the slider moves.
    runtime.StepFrames(1);
    slider.SetValue(90);
    EXPECT_LT(Engine::Rotation::Angle(camera.Object().Rotation(), Engine::Rotation::Euler(0, 90, 0)), 0.01f);
}

// All three objects start active, so the first pass has to hide the unlit dome and the second has
// to swap everything. TurnOn is a plain field, so a change to it takes effect when a frame runs.
TEST_F(SceneBehaviours, TheLampShowsItsLightAndDomeByItsSwitch) {
    auto& lamp = Make("Lamp").AddComponent<Lamp>();
    lamp.LampLight = &Make("Light");
    lamp.DomeOn = &Make("Dome on");
    lamp.DomeOff = &Make("Dome off");
    for (bool on : {true, false}) {
        lamp.TurnOn = on;
        runtime.StepFrames(1);
        EXPECT_EQ(lamp.LampLight->IsActiveSelf(), on);
        EXPECT_EQ(lamp.DomeOn->IsActiveSelf(), on);
        EXPECT_EQ(lamp.DomeOff->IsActiveSelf(), !on);
    }
}

TEST_F(SceneBehaviours, PairedButtonsSwapAndTheFirstControllerStays) {
    auto& first = Make("Pair").AddComponent<btn_Cntrl>();
    auto& second = Make("Other pair").AddComponent<btn_Cntrl>();
    // The first controller made becomes the shared instance, and making a second one does not
    // replace it.
    EXPECT_EQ(btn_Cntrl::instance.Get(), &first);
    (void)second;
    first.btn_1 = &Make("Ask");
    first.btn_2 = &Make("Question", false);
    first.loadingScreen = &Make("Loading", false);
    first.btn_1Fun();
    EXPECT_FALSE(first.btn_1->IsActiveSelf());
    EXPECT_TRUE(first.btn_2->IsActiveSelf());
    first.btn_2Fun();
    EXPECT_TRUE(first.btn_1->IsActiveSelf());
    EXPECT_FALSE(first.btn_2->IsActiveSelf());
    Engine::LogCapture log;
    first.loadScreen();
    EXPECT_TRUE(first.loadingScreen->IsActiveSelf());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "safdfgmb,"));
}

TEST_F(SceneBehaviours, ASelfRemovingObjectGoesASecondAfterItFirstRuns) {
    Engine::SceneObject& o = Make("Flash");
    o.AddComponent<dest>();
    // The token is held apart from the object, so it can still be read once the object has been
    // destroyed.
    const auto alive = o.AliveToken();
    // Stops at 0.95 and then 1.05 seconds, on either side of the one-second lifetime.
    runtime.Advance(0.95);
    EXPECT_TRUE(*alive);
    runtime.Advance(0.1);
    EXPECT_FALSE(*alive);
}

// Shown in a fresh scene it hides itself; the next showing leaves the animator alone, and from the one
// after that every showing enables it.
TEST_F(SceneBehaviours, TheSelfHidingPanelEnablesItsAnimatorFromItsSecondShowingOn) {
    runtime.RegisterScene("menu", [](Engine::Scene& scene) {
        Engine::SceneObject& o = scene.CreateObject("Hint");
        auto& anim = o.AddComponent<Engine::Animator>();
        anim.AddState("Idle", 0);
        // Starts disabled, so that enabling it can be seen.
        anim.SetEnabled(false);
        o.AddComponent<disableonj>().anim = &anim;
    });
    Engine::LogCapture log;
    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    // The two spaces in a row come from the empty name of the scene before the first load.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Scene has changed from  to menu"));
    auto* hint = Scene().FindComponent<disableonj>(true);
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->i);
    Engine::Animator& anim = *hint->anim;
    // Long enough for the panel to have hidden itself.
    runtime.Advance(0.12);
    EXPECT_FALSE(hint->Object().IsActiveSelf());
    // No frame runs between showing the panel and checking its animator, so the component has to
    // react to the showing itself and not in a later update.
    hint->Object().SetActive(true);
    EXPECT_FALSE(anim.IsEnabled());
    hint->Object().SetActive(false);
    hint->Object().SetActive(true);
    EXPECT_TRUE(anim.IsEnabled());
}

} // namespace
