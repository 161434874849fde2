#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

// Keeps the main camera far enough from a board mesh to see all of it: twice a second it moves the
// camera along its line to the board to a distance set by the board's size and the field of view,
// and turns it to look at the board.
class CameraFixer : public Engine::Behaviour {
public:
    static constexpr float FirstSnapDelay = 0.1f;
    static constexpr float SnapPeriod = 0.5f;
    // How much farther than the bare fit the camera stands, so the board keeps a margin.
    static constexpr float Margin = 1.6f;

    Engine::Ref<Engine::MeshRenderer> board;
    Engine::Ref<Engine::Camera> cam;

    void Awake() override;
    void SnapCamera();
};
