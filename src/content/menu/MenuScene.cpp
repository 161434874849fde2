/*
 * Assembles the menu scene: cameras, one table per board style, the managers and a hidden loading
 * overlay. BuildMenuScene creates the objects and fills in the managers' fields with templates,
 * icons, names and distances, leaving the behaviour to those components. The tables and the board
 * previews are spaced by the same PreviewSpacing, which is what keeps each table at its style's
 * position. MenuOptions holds settings that are read while the scene is being built, so they have
 * to be set before that.
 */
#include "content/menu/MenuScene.h"

#include "content/Loader.h"
#include "content/game/Backdrop.h"
#include "content/game/GamePanelsStyle.h"
#include "content/menu/MenuTemplates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/management/LevelsManager.h"
#include "game/management/MenuManager.h"
#include "game/management/ScreenManager.h"
#include "game/management/config/BoardConfigManager.h"
#include "game/scene/deletePrf.h"
#include "game/scene/test.h"
#include "game/ui/boardBack.h"

#include <array>

namespace Content {

namespace {

// The slate around the menu's panels, where no board view shows.
constexpr Engine::Rgba menuBackground{0.133f, 0.153f, 0.180f, 1.0f};

// Each style's table, in the order of the styles: cool marble, green baize, terracotta, warm wood.
constexpr std::array<Engine::Rgba, 4> tableTints = {{{0.44f, 0.47f, 0.54f, 1.0f},
                                                     {0.30f, 0.42f, 0.36f, 1.0f},
                                                     {0.50f, 0.38f, 0.33f, 1.0f},
                                                     {0.46f, 0.37f, 0.27f, 1.0f}}};

void AddCameras(Engine::Scene& scene) {
    // Paints the slate everywhere first; the menu camera then draws into its window of the panel.
    auto& ground = scene.CreateObject("Background camera").AddComponent<Engine::Camera>();
    // A lower depth than the menu camera's default makes this one draw first, and the empty mask
    // leaves it nothing to draw but its background colour.
    ground.depth = -1;
    ground.cullingMask = 0;
    ground.backgroundColor = menuBackground;

    Engine::SceneObject& eye = scene.CreateObject("Menu camera");
    eye.SetTag(Engine::Camera::MainCameraTag);
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.fieldOfView = 40.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 200.0f;
    camera.backgroundColor = BackdropEdge;
    // Until a panel opens its window the camera draws nothing.
    camera.viewportRect = {0, 0, 0, 0};
    // On the first preview's spot: the scene places the camera, the chooser only flies it.
    eye.SetPosition(PreviewCameraEye);
    eye.SetRotation(PreviewCameraRotation());
}

void AddBackdrops(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Backdrops");
    auto& back = root.AddComponent<boardBack>();
    // Pointers to the four fields, so that the loop below can fill them by index. Their order has
    // to follow tableTints, because slot i receives the table with tint i.
    Engine::Ref<Engine::SceneObject>* slots[] = {&back.obj1, &back.obj2, &back.ob3, &back.obj4};
    // Static, so the table templates are made once and reused if the scene is built again.
    static const std::array<Engine::Template, 4> tables = [] {
        std::array<Engine::Template, 4> made;
        for (std::size_t k = 0; k < made.size(); ++k) {
            TableLook l;
            l.middle = tableTints[k];
            // Tables stand PreviewSpacing apart, so half of that each way makes neighbours meet
            // without overlapping. The fade ends at the same distance, before the table's edge can
            // show.
            l.halfSize = PreviewSpacing * 0.5f;
            l.height = -0.34f;
            l.fadeFrom = 5.0f;
            l.fadeTo = PreviewSpacing * 0.5f;
            made[k] = TableTemplate("Table " + std::to_string(k + 1), l);
        }
        return made;
    }();
    for (std::size_t i = 0; i < tableTints.size(); ++i) {
        Engine::SceneObject& table = scene.Instantiate(tables[i], &root);
        table.SetPosition({PreviewSpacing * float(i), 0, 0});
        // All of them start hidden, and boardBack holds the references needed to show one.
        table.SetActive(false);
        *slots[i] = &table;
    }
}

Engine::SceneObject& AddLoadingOverlay(Engine::Scene& scene) {
    Engine::SceneObject& overlay = scene.CreateObject("Loading screen");
    auto& canvas = overlay.AddComponent<Engine::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.matchWidthOrHeight = 0.5f;
    // Puts the overlay above the menu panels' canvases, which set no order of their own.
    canvas.sortOrder = 100;
    // It takes every press: nothing else starts while a game is on its way.
    auto& dim = overlay.AddComponent<Engine::Image>();
    dim.color = {0.08f, 0.09f, 0.11f, 0.85f};
    overlay.AddComponent<Engine::RectTransform>().Stretch();
    Engine::SceneObject& label = scene.CreateObject("Loading", &overlay);
    label.AddComponent<Engine::RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 160});
    auto& text = label.AddComponent<Engine::Text>();
    text.text = "Loading...";
    text.fontSize = 64;
    text.color = PanelStyle::text;
    text.alignment = Engine::TextAlignment::MiddleCenter;
    // The image behind already takes the presses, so the label need not.
    text.raycastTarget = false;
    overlay.SetActive(false);
    return overlay;
}

} // namespace

// Returns a reference to the one shared instance, so a caller changes the options by assigning to
// its fields.
MenuSceneOptions& MenuOptions() {
    static MenuSceneOptions options;
    return options;
}

void BuildMenuScene(Engine::Scene& scene) {
    AddLoader(scene);
    scene.CreateObject("Screen Manager").AddComponent<ScreenManager>();
    AddCameras(scene);
    AddBackdrops(scene);

    auto& styles = scene.CreateObject("Board styles").AddComponent<BoardConfigManager>();
    styles.previewTemplate = BoardPreviewTemplate;
    // Must stay the spacing AddBackdrops uses: table i stands at i * PreviewSpacing, and with
    // another distance the boards would drift off their tables.
    styles.boardDistance = PreviewSpacing;
    styles.cameraMoveSpeed = PreviewCameraSpeed;

    auto& menu = scene.CreateObject("Menu manager").AddComponent<MenuManager>();
    // The overlay is created inactive and only referenced here, so the menu manager has it at hand
    // without searching for a hidden object.
    menu.loadingScreen = &AddLoadingOverlay(scene);
    menu.gameSceneName = "main";
    menu.chosenIcon = ChosenSideIcon();
    menu.notChosenIcon = NotChosenSideIcon();
    menu.loadedBoardTemplate = LoadedBoardTemplate;
    menu.loadedBoardTileTemplate = LoadedBoardTileTemplate;

    auto& levels = scene.CreateObject("Levels").AddComponent<LevelsManager>();
    levels.levels = MenuLevels();
    levels.optionTemplate = LevelOptionTemplate;

    scene.CreateObject("Board style reset").AddComponent<deletePrf>();
    // Read once, here: setting unlockAll after the scene is built has no effect on that scene.
    if (MenuOptions().unlockAll) scene.CreateObject("Unlock all levels").AddComponent<test>();
}

} // namespace Content
