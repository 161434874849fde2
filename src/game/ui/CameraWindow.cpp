/*
 * Fits a camera's viewport and field of view to the widget's place on the screen, anew each frame,
 * so that moves and resizes are followed. The owns flag records that a viewport was written, and
 * OnDisable clears the camera's rectangle only then.
 */
#include "game/ui/CameraWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Chess::UI {

Engine::Rect CameraWindow::ViewportRect() const {
    const Engine::Canvas* canvas = Engine::RectTransform::RootCanvasOf(Object());
    const Engine::Vec2i screen = Engine::Screen::Size();
    // Also keeps the divisions below from meeting a zero screen size.
    if (!canvas || screen.x <= 0 || screen.y <= 0) return {0, 0, 0, 0};
    const Engine::Rect r = Engine::RectTransform::CanvasRectOf(Object());
    const auto a = canvas->ScreenPointOf({r.x, r.y});
    const auto b = canvas->ScreenPointOf({r.x + r.width, r.y + r.height});
    if (!a || !b) return {0, 0, 0, 0};
    return {a->x / float(screen.x), a->y / float(screen.y), (b->x - a->x) / float(screen.x),
            (b->y - a->y) / float(screen.y)};
}

void CameraWindow::Update() {
    // The window outlives the scenes (its panel does); each menu scene brings its own camera.
    if (!camera) camera = Engine::Camera::Main();
    Engine::Camera* cam = camera.Get();
    if (!cam) return;
    const Engine::Rect viewport = ViewportRect();
    cam->viewportRect = viewport;
    owns = true;
    const Engine::Vec2i screen = Engine::Screen::Size();
    const float aspect = viewport.height > 0
                             ? viewport.width * float(screen.x) / (viewport.height * float(screen.y))
                             : framedAspect;
    // Never below 1, so a wider window keeps fieldOfView. The floor of 0.01 bounds the division
    // for a very thin window.
    const float widening = std::max(1.0f, framedAspect / std::max(aspect, 0.01f));
    const float half = fieldOfView * std::numbers::pi_v<float> / 360.0f;
    // The tangent is scaled, not the angle, because the visible width grows with the tangent. With
    // 40 degrees and an aspect of 0.75 against 1.5, widening is 2: tan 20° = 0.364 becomes 0.728,
    // which gives about 72 degrees.
    cam->fieldOfView = std::atan(std::tan(half) * widening) * 360.0f / std::numbers::pi_v<float>;
}

void CameraWindow::OnDisable() {
    if (Engine::Camera* cam = camera.Get(); cam && owns) cam->viewportRect = {0, 0, 0, 0};
    owns = false;
}

} // namespace Chess::UI
