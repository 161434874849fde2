#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"

// A slider that turns a camera about the vertical axis.
class CameraSliderController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Slider> angleSlider;

    void Start() override;
    // No pitch and no roll: the camera's earlier rotation is dropped.
    void ChangeCameraAngle(float angle);
};
