/*
 * Checks how LoadManager turns lists of templates into game and menu UI variants, picks the
 * variant nearest to a screen size, survives scene loads and hides panels. GameVariant and
 * MenuVariantTemplate make bare variants, and MakeLoader hands them to a loader inside a headless
 * runtime. The order of the sizes passed in matters throughout: it becomes the order of the
 * loader's children and decides ties. The tests then query the loader directly, stepping frames
 * where an object has to disappear or a scene has to settle.
 */
#include "PanelChecks.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/util/Log.h"
#include "game/management/LoadManager.h"
#include "game/ui/responsive/GameUI.h"
#include "game/ui/responsive/MenuUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Chess::UI::Responsive::GameUI;
using Engine::Vec2i;

// Gives "1080x1920" for {1080, 1920}. It labels objects and failure messages, and the
// refused-duplicate test looks for the same form in the loader's error line.
std::string Name(Vec2i size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// The least a game variant is: its size and a hidden panel.
Engine::Template GameVariant(Vec2i size) {
    // The size is captured by value because the template runs later, when GameVariant's parameter
    // is gone.
    return [size](Engine::Scene& scene) -> Engine::SceneObject& {
        auto& root = scene.CreateObject("Game " + Name(size));
        auto& fx = scene.CreateObject("Panel", &root);
        // The panel starts hidden, so a test that wants to see DisableUI work has to show it
        // first.
        fx.SetActive(false);
        auto& ui = root.AddComponent<GameUI>();
        ui._size = size;
        ui._fx = &fx;
        return root;
    };
}

Engine::Template MenuVariantTemplate(Vec2i size) {
    return [size](Engine::Scene& scene) -> Engine::SceneObject& {
        auto& root = scene.CreateObject("Menu " + Name(size));
        auto& fx = scene.CreateObject("Panel", &root);
        fx.SetActive(false);
        auto& ui = root.AddComponent<Chess::UI::Responsive::MenuUI>();
        ui._size = size;
        ui._fx = &fx;
        return root;
    };
}

// Builds a loader whose variants exist as soon as this returns. The template lists are filled
// after AddComponent but still inside the Instantiate callback, and the tests read the variants
// without stepping a frame, so the filling has to stay in the callback. The result refers to a
// component in the runtime's scene and must not be used after the runtime is gone.
LoadManager& MakeLoader(Engine::Headless& runtime, const std::vector<Vec2i>& gameSizes,
                        const std::vector<Vec2i>& menuSizes = {}) {
    return runtime.GetScene()
        .Instantiate([&](Engine::Scene& scene) -> Engine::SceneObject& {
            auto& object = scene.CreateObject("Loader");
            auto& loader = object.AddComponent<LoadManager>();
            for (Vec2i s : gameSizes) loader.gameUITemplates.push_back(GameVariant(s));
            for (Vec2i s : menuSizes) loader.menuUITemplates.push_back(MenuVariantTemplate(s));
            return object;
        })
        .GetComponent<LoadManager>()[0];
}

// Portrait phone, landscape phone, portrait tablet, landscape tablet. Tests rely on this order:
// ties go to the earlier entry, and the DisableUI test reaches the portrait tablet as child 2.
const std::vector<Vec2i> fourSizes = {{1080, 1920}, {1920, 1080}, {1536, 2048}, {2048, 1536}};

// Distance is the squared difference in width plus the squared difference in height. For 1440x2560
// the phone is 360² + 640² = 539,200 away and the tablet 96² + 512² = 271,360, so the tablet wins.
// For 100000x100000 the nearest distance is about 19 billion, beyond a 32-bit integer, so that
// case also fails if the sum is kept in one.
TEST(PanelSelection, TheClosestVariantBySquaredDistanceWins) {
    Engine::Headless runtime;
    LoadManager& loader = MakeLoader(runtime, fourSizes);
    struct Case {
        Vec2i screen;
        Vec2i chosen;
    } cases[] = {
        {{1080, 1920}, {1080, 1920}},
        {{1920, 1080}, {1920, 1080}},
        {{1536, 2048}, {1536, 2048}},
        {{2048, 1536}, {2048, 1536}},
        {{1200, 2000}, {1080, 1920}}, // 20,800 away; landscape lies more
                                      // than a million away
        {{720, 1280}, {1080, 1920}},
        {{1080, 2400}, {1080, 1920}},
        {{2400, 1080}, {1920, 1080}},
        {{1440, 2560}, {1536, 2048}}, // no aspect term: a large phone gets the tablet layout
        {{2732, 2048}, {2048, 1536}},
        {{0, 0}, {1080, 1920}},           // as far from both phone variants: the
                                          // first one made wins
        {{100000, 100000}, {1536, 2048}}, // as far from both tablets: the first one made
    };
    for (const Case& c : cases) {
        GameUI* chosen = loader.GetClosestGameUI(c.screen);
        ASSERT_NE(chosen, nullptr) << Name(c.screen);
        EXPECT_EQ(chosen->Size(), c.chosen) << Name(c.screen);
    }
}

// Both variants are 100 off in width, 10,000 squared. The wider one comes first, so a rule that
// preferred the smaller size on a tie would fail here.
TEST(PanelSelection, EquallyCloseVariantsGoToTheEarlierTemplate) {
    Engine::Headless runtime;
    LoadManager& loader = MakeLoader(runtime, {{1200, 1000}, {1000, 1000}});
    EXPECT_EQ(loader.GetClosestGameUI({1100, 1000})->Size(), Vec2i(1200, 1000));
}

TEST(PanelSelection, WithoutVariantsThereIsNone) {
    Engine::Headless runtime;
    LoadManager& loader = MakeLoader(runtime, {});
    EXPECT_EQ(loader.GetClosestGameUI({1080, 1920}), nullptr);
    EXPECT_EQ(loader.GetClosestMenuUI({1080, 1920}), nullptr);
}

TEST(PanelSelection, ASecondVariantOfOneSizeIsRefusedAndTheFirstKept) {
    Engine::Headless runtime;
    // Capture has to start before the loader is made, since the duplicate is reported while the
    // variants are being built.
    Engine::LogCapture log;
    LoadManager& loader = MakeLoader(runtime, {{1080, 1920}, {1920, 1080}, {1080, 1920}});
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("1080x1920"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(loader.gameUIs->size(), 2u);
    // The list is right at once, but the refused object may stay in the scene until a frame has
    // run.
    runtime.StepFrames(1);
    EXPECT_EQ(loader.gameUIsParent->ChildCount(), 2) << "the refused copy is removed";
    // Child 0 came from the first template, so this tells keeping the first apart from replacing
    // it with the third.
    EXPECT_EQ(loader.GetClosestGameUI({1080, 1920}), loader.gameUIsParent->Child(0)->GetComponent<GameUI>());
}

TEST(PanelSelection, VariantsAreMadeOnceWithHiddenPanelsUnderTheLoader) {
    Engine::Headless runtime;
    LoadManager& loader = MakeLoader(runtime, fourSizes, {{1080, 1920}});
    EXPECT_EQ(LoadManager::instance.Get(), &loader);
    ASSERT_EQ(loader.Object().ChildCount(), 2);
    EXPECT_EQ(loader.Object().Child(0)->Name(), "Game UIs");
    EXPECT_EQ(loader.Object().Child(1)->Name(), "Menu UIs");
    ASSERT_EQ(loader.gameUIsParent->ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        auto* ui = loader.gameUIsParent->Child(i)->GetComponent<GameUI>();
        EXPECT_EQ(ui->Size(), fourSizes[std::size_t(i)]) << "creation order is template order";
        EXPECT_FALSE(ui->FX()->IsActiveSelf());
    }
    EXPECT_EQ(loader.menuUIsParent->ChildCount(), 1);
}

// Loading "menu" a second time runs its callback again and makes a second loader with two
// templates of its own. That loader has to go without taking over the instance, and the count of
// two GameUI components shows that it leaves no variants behind.
TEST(PanelSelection, TheLoaderAndItsVariantsOutliveSceneLoadsAndALaterLoaderGivesWay) {
    Engine::Headless runtime;
    runtime.RegisterScene("menu", [](Engine::Scene& scene) {
        auto& loader = scene.CreateObject("Loader").AddComponent<LoadManager>();
        loader.gameUITemplates = {GameVariant({1080, 1920}), GameVariant({1920, 1080})};
    });
    runtime.RegisterScene("main", [](Engine::Scene& scene) { scene.CreateObject("Board"); });
    runtime.LoadScene("menu");
    runtime.StepFrames(1);
    LoadManager* first = LoadManager::instance.Get();
    ASSERT_NE(first, nullptr);
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    EXPECT_EQ(LoadManager::instance.Get(), first);
    EXPECT_FALSE(first->IsInMenu());
    EXPECT_TRUE(first->IsInMain());
    runtime.LoadScene("menu");
    runtime.StepFrames(2);
    EXPECT_EQ(LoadManager::instance.Get(), first);
    EXPECT_EQ(runtime.GetScene().FindComponents<LoadManager>().size(), 1u);
    EXPECT_EQ(runtime.GetScene().FindComponents<GameUI>(true).size(), 2u);
    EXPECT_TRUE(first->IsInMenu());
}

TEST(PanelSelection, DisableUIHidesEveryPanelAndNamesWhatIsMissing) {
    Engine::Headless runtime({1920, 1080});
    LoadManager& loader = MakeLoader(runtime, fourSizes, {{1080, 1920}, {1920, 1080}});
    // Panels start hidden, so they are shown first; otherwise the checks at the end would pass
    // even if DisableUI did nothing.
    for (const auto& e : *loader.gameUIs) e.Get()->FX()->SetActive(true);
    for (const auto& e : *loader.menuUIs) e.Get()->FX()->SetActive(true);
    runtime.GetScene().DestroyNow(*loader.gameUIsParent->Child(2)->Child(0)); // the portrait tablet's panel
    Engine::LogCapture log;
    loader.DisableUI();
    // The whole list is compared, so one missing panel gives exactly one line. The variant after
    // the missing one and the menu panels must still be hidden.
    EXPECT_EQ(log.Infos(), std::vector<std::string>{"Null on some game UI disable"});
    for (const auto& e : *loader.gameUIs)
        if (e.Get()->FX()) {
            EXPECT_FALSE(e.Get()->FX()->IsActiveSelf()) << Name(e.size);
        }
    for (const auto& e : *loader.menuUIs) EXPECT_FALSE(e.Get()->FX()->IsActiveSelf()) << Name(e.size);
}

// With no menu variants the message differs from the one for a missing panel, and the game panels
// are hidden all the same.
TEST(PanelSelection, DisableUIWithoutMenuVariantsStillHidesTheGamePanels) {
    Engine::Headless runtime;
    LoadManager& loader = MakeLoader(runtime, fourSizes);
    for (const auto& e : *loader.gameUIs) e.Get()->FX()->SetActive(true);
    Engine::LogCapture log;
    loader.DisableUI();
    EXPECT_EQ(log.Infos(), std::vector<std::string>{"Null on main disables"});
    for (const auto& e : *loader.gameUIs) EXPECT_FALSE(e.Get()->FX()->IsActiveSelf()) << Name(e.size);
}

} // namespace
