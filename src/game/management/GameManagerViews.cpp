/*
 * Decides how the board is seen: through the 2D or the 3D camera, from which side, and with which
 * game panel. The active state of the 3D camera is the only record of the mode, so the camera, the
 * audio source and the switch all go by IsDisplaying3D. Without a 3D camera the mode counts as 2D.
 */
#include "game/management/GameManager.h"

#include "engine/util/Log.h"
#include "engine/util/Rotation.h"
#include "game/management/LoadManager.h"
#include "game/ui/responsive/GameUI.h"
#include "game/visual/BoardVisuals.h"

bool GameManager::IsDisplaying3D() const {
    return cam3D && cam3D->Object().IsActiveSelf();
}

Engine::Camera* GameManager::CurrentCamera() const {
    return IsDisplaying3D() ? cam3D.Get() : cam2D.Get();
}

Engine::AudioSource* GameManager::CurrentAudioSource() const {
    return IsDisplaying3D() ? source3D.Get() : source2D.Get();
}

GameManager::GameUIData* GameManager::Data() const {
    GameUI* shown = ui.Get();
    return shown ? &shown->Data() : nullptr;
}

void GameManager::SnapCameras() {
    GameUI::UIData* data = Data();
    // The camera spots belong to the panel, so until one is shown both cameras stay as they are,
    // the 2D one included.
    if (!data) return;
    const bool white = IsDisplayingWhiteSide();
    const Engine::SceneObject* spot = white ? data->whitesCameraSpot.Get() : data->blacksCameraSpot.Get();
    if (cam3D && spot) {
        cam3D->Object().SetPosition(spot->Position());
        cam3D->Object().SetRotation(spot->Rotation());
    }
    // Looking straight down, the top of the view towards world -X for white and +X for black.
    if (cam2D) cam2D->Object().SetRotation(Engine::Rotation::Euler(90.0f, 0.0f, white ? 90.0f : -90.0f));
}

void GameManager::SelectDisplayDimension(bool newModeIs3D) {
    // SwitchDimensions is not told which mode to take, so a request for the mode already shown
    // must not reach it.
    if (newModeIs3D == IsDisplaying3D()) return;
    if (cam3D) cam3D->Object().SetActive(newModeIs3D);
    if (cam2D) cam2D->Object().SetActive(!newModeIs3D);
    if (visuals) visuals->SwitchDimensions();
}

void GameManager::Switch2D3D() {
    SelectDisplayDimension(!IsDisplaying3D());
}

void GameManager::OnScreenFlipped(Engine::Vec2i oldSize, Engine::Vec2i newSize) {
    (void)oldSize;
    if (!LoadManager::instance) {
        Engine::Log::Error("GameManager: there is no loader to pick a game panel from");
        return;
    }
    GameUI* candidate = LoadManager::instance->GetClosestGameUI(newSize);
    if (!candidate) {
        Engine::Log::Error("GameManager: there is no game panel");
        return;
    }
    GameUI* shown = ui.Get();
    if (candidate == shown) return;
    if (shown && shown->FX()) shown->FX()->SetActive(false);
    candidate->OnActivated(shown ? &shown->Data() : nullptr);
    ui = candidate;
    // The new panel has camera spots of its own, so this must follow the change of ui.
    SnapCameras();
}
