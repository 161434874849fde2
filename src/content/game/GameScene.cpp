#include "content/game/GameScene.h"

#include "content/SoundClips.h"
#include "content/game/Backdrop.h"
#include "content/game/GameBoardLayout.h"
#include "content/game/GamePanels.h"
#include "content/game/GamePanelsIcons.h"
#include "content/game/KilledFigureTemplate.h"
#include "content/game/TileTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/util/Rotation.h"
#include "engine/util/Settings.h"
#include "game/Layers.h"
#include "game/ads/AdsManager.h"
#include "game/management/GameInProgressKeeper.h"
#include "game/management/GameManager.h"
#include "game/visual/BoardVisuals.h"

#include <string>

namespace Content {

namespace {

using Engine::Vec3;

// Until the first panel places it, the 3D camera shows the whole board with both captured rows from
// White's side on a portrait phone.
constexpr Vec3 cam3DPosition{15.5f, 19.0f, 0.0f};
constexpr Vec3 cam3DLookAt{0.4f, 0.0f, 0.0f};
constexpr float cam3DFieldOfView = 40.0f;
// The 2D camera looks straight down from above the board's centre; the game turns it to the side on
// view and the panels set its size.
constexpr Vec3 cam2DPosition{0.0f, 20.0f, 0.0f};
constexpr float cam2DOrthographicSize = 8.6f;

Engine::Camera& AddCamera(Engine::Scene& scene, const char* name) {
    Engine::SceneObject& o = scene.CreateObject(name);
    // Only one of the two is active at a time, and that one is the main camera.
    o.SetTag(Engine::Camera::MainCameraTag);
    auto& camera = o.AddComponent<Engine::Camera>();
    camera.backgroundColor = BackdropEdge;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 200.0f;
    return camera;
}

Engine::SceneObject& KilledRow(Engine::Scene& scene, const char* name, bool whiteFigures) {
    Engine::SceneObject& row = scene.CreateObject(name);
    for (int i = 0; i < BoardVisuals::KilledSlots; ++i)
        scene.CreateObject("Slot " + std::to_string(i), &row)
            .SetPosition(GameBoardLayout::KilledSlot(whiteFigures, i));
    return row;
}

void FillSounds(GameManager& manager) {
    const SoundClips& clips = Sounds();
    manager.winSound = clips.win;
    manager.loseSound = clips.lose;
    manager.killSound = clips.kill;
    manager.checkSound = clips.check;
    manager.drawSound = clips.draw;
    manager.moveSound = clips.move;
    manager.invalidMoveSound = clips.invalidMove;
    manager.pawnAscensionSound = clips.pawnAscension;
    manager.selectSound = clips.select;
    manager.unselectSound = clips.unselect;
    manager.castlingSound = clips.castling;
}

} // namespace

void BuildGameScene(Engine::Scene& scene) {
    Engine::Camera& cam3D = AddCamera(scene, "3D Camera");
    cam3D.fieldOfView = cam3DFieldOfView;
    cam3D.Object().SetPosition(cam3DPosition);
    cam3D.Object().SetRotation(Engine::Rotation::LookRotation(cam3DLookAt - cam3DPosition));
    auto& source3D = cam3D.Object().AddComponent<Engine::AudioSource>();

    Engine::Camera& cam2D = AddCamera(scene, "2D Camera");
    cam2D.orthographic = true;
    cam2D.orthographicSize = cam2DOrthographicSize;
    cam2D.Object().SetPosition(cam2DPosition);
    cam2D.Object().SetRotation(Engine::Rotation::Euler(90.0f, 0.0f, 90.0f));
    auto& source2D = cam2D.Object().AddComponent<Engine::AudioSource>();
    cam2D.Object().SetActive(false);

    BackdropTemplate(scene);
    Engine::SceneObject& boardParent = scene.CreateObject("Board");
    Engine::SceneObject& tilesParent = scene.CreateObject("Tiles");

    Engine::SceneObject& visualsObject = scene.CreateObject("Board visuals");
    auto& visuals = visualsObject.AddComponent<BoardVisuals>();
    visuals.tileTemplate = TileTemplate;
    visuals.killedFigureTemplate = KilledFigureTemplate;
    visuals.tilesParent = &tilesParent;
    visuals.killedWhitesParent = &KilledRow(scene, "Captured white figures", true);
    visuals.killedBlacksParent = &KilledRow(scene, "Captured black figures", false);
    visuals.startPos = GameBoardLayout::startPos;
    visuals.delta = GameBoardLayout::delta;

    Engine::SceneObject& managerObject = scene.CreateObject("Game manager");
    auto& ads = managerObject.AddComponent<AdsManager>();
    // The advert unit and keyword belong to the publisher's account: settings, not code.
    const Engine::Settings& settings = Engine::Settings::Of(scene.GetRuntime());
    ads._adUnitId = settings.GetString("ads.unitId");
    ads.keyword = settings.GetString("ads.keyword");
    auto& manager = managerObject.AddComponent<GameManager>();
    manager.AdsManager = &ads;
    manager.keeper = &managerObject.AddComponent<GameInProgressKeeper>();
    manager.tilesLayer = Engine::Physics::LayerBit(Layers::Tiles);
    manager.cam3D = &cam3D;
    manager.cam2D = &cam2D;
    manager.menuSceneName = "menu";
    // The accent colour: plain grey reads weakly on the panels' slate.
    manager.drawColor = {0.94f, 0.63f, 0.13f, 1.0f};
    manager.boardParent = &boardParent;
    manager.audioEnabledSprite = SoundOnIcon();
    manager.audioDisabledSprite = SoundOffIcon();
    manager.source3D = &source3D;
    manager.source2D = &source2D;
    FillSounds(manager);
    AddGameScreens(scene);
}

} // namespace Content
