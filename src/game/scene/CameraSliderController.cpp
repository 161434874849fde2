/*
 * Turns the camera from the slider's change event; Start sets no angle itself, so the camera keeps
 * its rotation until a change is reported.
 */
#include "game/scene/CameraSliderController.h"

#include "engine/util/Rotation.h"

void CameraSliderController::Start() {
    if (angleSlider)
        angleSlider->onValueChanged.Subscribe(*this, [this](float angle) { ChangeCameraAngle(angle); });
}

void CameraSliderController::ChangeCameraAngle(float angle) {
    if (mainCamera) mainCamera->Object().SetRotation(Engine::Rotation::Euler(0.0f, angle, 0.0f));
}
