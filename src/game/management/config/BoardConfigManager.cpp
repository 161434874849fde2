/*
 * Builds a row of board previews, one slot for each style the loader holds, and moves a chosen
 * index along it. Styles and previews are two lists read with that same index, so their order and
 * length must agree. Start has to run before a choice can be made, as it fetches the loader and
 * fills the row. Each step goes through Select, which records the style, updates caption and
 * store, and hands the camera to a routine that flies it over several frames.
 */
#include "game/management/config/BoardConfigManager.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Rotation.h"
#include "game/management/LoadManager.h"
#include "game/management/MenuManager.h"
#include "game/management/config/BoardConfig.h"
#include "game/ui/BoardConfigOptionUI.h"
#include "game/ui/responsive/MenuUI.h"

#include <algorithm>

Engine::Ref<BoardConfigManager> BoardConfigManager::instance;
const Chess::Config::BoardConfig* BoardConfigManager::lastChosen = nullptr;

// Null until Start has set the loader, and also when the index lies outside the style list.
const Chess::Config::BoardConfig* BoardConfigManager::Chosen() const {
    if (!loadManager || index < 0 || index >= int(loadManager->boardConfigs.size())) return nullptr;
    return loadManager->boardConfigs[std::size_t(index)];
}

void BoardConfigManager::Awake() {
    instance = this;
}

// The first style is recorded directly and not through Select, so opening the menu writes nothing
// to the store and starts no camera flight.
void BoardConfigManager::Start() {
    loadManager = LoadManager::instance;
    menuManager = MenuManager::instance;
    InitBoards();
    // Each visit starts on the first style, and a game started from it plays that one.
    lastChosen = Chosen();
}

void BoardConfigManager::OnDestroy() {
    StopRoutine(lookingRoutine);
}

void BoardConfigManager::InitBoards() {
    options.clear();
    if (!loadManager) {
        Engine::Log::Error("BoardConfigManager: no loader holds the board styles");
        return;
    }
    Engine::Scene& scene = Object().GetScene();
    const auto& configs = loadManager->boardConfigs;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        Engine::SceneObject& made =
            scene.Instantiate(previewTemplate, Engine::Vec3(boardDistance * float(i), 0, 0),
                              Engine::Quat(1, 0, 0, 0), &Object());
        auto* preview = made.GetComponent<Chess::UI::BoardConfigOptionUI>();
        if (!preview || !configs[i]) {
            Engine::Log::Error("BoardConfigManager: a board preview cannot be made");
            // The empty slot keeps previews and styles aligned: without it, each preview after a
            // failed one would answer to the index of the style before its own.
            options.emplace_back();
            continue;
        }
        preview->Init(*configs[i]);
        options.emplace_back(preview);
    }
}

void BoardConfigManager::Next() {
    if (options.empty()) return;
    ++index;
    // With three styles, a step from index 2 gives 3, which wraps to 0; Previous goes from 0 to -1
    // and then to 2.
    if (index == int(options.size())) index = 0;
    Select(index);
}

void BoardConfigManager::Previous() {
    if (options.empty()) return;
    --index;
    if (index < 0) index = int(options.size()) - 1;
    Select(index);
}

void BoardConfigManager::Select(int i) {
    index = i;
    const Chess::Config::BoardConfig* chosen = Chosen();
    // The index has already moved by now, so the next step goes on past a slot that has no style.
    if (!chosen) return;
    lastChosen = chosen;
    if (menuManager && menuManager->UI())
        if (Engine::Text* caption = menuManager->UI()->Data().chosenBoardText.Get())
            caption->text = chosen->name + " Board";
    Engine::Store::Current().SetString("board", chosen->name);
    Engine::Log::Info(chosen->name);
    if (Chess::UI::BoardConfigOptionUI* preview = options[std::size_t(i)].Get()) preview->Shuffle();
    LookAtCurrentBoard();
}

void BoardConfigManager::LookAtCurrentBoard() {
    // An earlier flight must end first, or two routines would set the same camera in every frame.
    StopRoutine(lookingRoutine);
    Chess::UI::BoardConfigOptionUI* preview =
        index < int(options.size()) ? options[std::size_t(index)].Get() : nullptr;
    if (!preview) return;
    lookingRoutine = StartRoutine(LookingRoutine(preview->cameraSpot));
}

Engine::Routine BoardConfigManager::LookingRoutine(Engine::Ref<Engine::SceneObject> targetSpot) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !targetSpot) co_return;
    const Engine::Ref<Engine::Camera> cameraRef = camera;
    const Engine::Vec3 p0 = camera->Object().Position();
    // A spot 8 units away at speed 10 takes 0.8 seconds. A camera already in place gets 0, skips
    // the loop and only takes the final pose.
    const float flightTime = glm::distance(p0, targetSpot->Position()) / cameraMoveSpeed;
    float elapsed = 0;
    while (elapsed < flightTime) {
        co_await Engine::NextFrame{};
        // Camera or spot may have gone while the routine was suspended, so both are checked again
        // after each wait.
        if (!cameraRef || !targetSpot) co_return;
        Engine::SceneObject& eye = cameraRef->Object();
        const float dt = Engine::Time::DeltaTime();
        elapsed += dt;
        const float f = std::clamp(elapsed / flightTime, 0.0f, 1.0f);
        eye.SetPosition(p0 + (targetSpot->Position() - p0) * f);
        const Engine::Quat from = eye.Rotation(), to = targetSpot->Rotation();
        const float angle = Engine::Rotation::Angle(from, to);
        if (angle == 0.0f) {
            eye.SetRotation(to);
        } else {
            // The turn starts from the current rotation and is limited per frame: at speed 10 and
            // a frame of 0.02 seconds it is 0.2 degrees, which for 4 remaining degrees is a
            // fraction of 0.05. The branch above keeps a zero angle out of this division.
            const float step = std::min(cameraMoveSpeed * dt, angle);
            eye.SetRotation(Engine::Rotation::Slerp(from, to, std::min(1.0f, step / angle)));
        }
    }
    // Lands exactly on the spot and completes a turn that outlasts the flight: 0.8 seconds at
    // speed 10 cover only about 8 degrees.
    cameraRef->Object().SetPosition(targetSpot->Position());
    cameraRef->Object().SetRotation(targetSpot->Rotation());
}
