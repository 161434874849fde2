#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/util/Math.h"

namespace Chess::UI {

// A hole in a panel through which a camera's view shows: while the widget is shown, the camera draws
// into the widget's rectangle of the screen only, with its field of view widened when the window is
// narrower than the view was framed for; with no window shown the camera draws nothing.
class CameraWindow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> camera; // the main camera of the scene when none is given
    float fieldOfView = 40.0f;          // vertical, for a window of `framedAspect` or wider
    float framedAspect = 1.5f;

    void Update() override;
    void OnDisable() override;

    // The normalised screen rectangle the window covers.
    Engine::Rect ViewportRect() const;

private:
    bool owns = false;
};

} // namespace Chess::UI
