/*
 * Turns a world point or a widget into a screen point and hands it to Headless::Tap, which queues
 * the press and runs its frame. Each check that can throw comes before the tap, so a refused call
 * queues no input.
 */
#include "engine/headless/HeadlessUi.h"

#include "engine/core/SceneObject.h"
#include "engine/headless/Headless.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UI.h"

#include <stdexcept>

namespace Engine {

void TapWorld(Headless& runtime, Vec3 world) {
    const Camera* camera = Camera::Main(runtime.GetScene());
    if (!camera) throw std::logic_error("TapWorld: the scene has no active main camera");
    TapWorld(runtime, world, *camera);
}

void TapWorld(Headless& runtime, Vec3 world, const Camera& camera) {
    const Vec3 screen = camera.WorldToScreenPoint(world);
    if (screen.z <= 0.0f) throw std::logic_error("TapWorld: the point is behind the camera");
    runtime.Tap(Vec2(screen.x, screen.y));
}

bool Click(Headless& runtime, const Component& widget) {
    const auto point = UI::ScreenPointOf(widget);
    if (!point) throw std::logic_error("Click: the widget is under no canvas or seen by no camera");
    // The search starts at the widget itself and goes up, so a label inside a button yields the
    // button.
    const Selectable* control = widget.Object().GetComponentInParent<Selectable>();
    // Decided before the tap, because the frames it runs may change the scene. With no control the
    // tap still happens and the result is false.
    const bool reaches = control && runtime.Service<EventSystem>().HitTest(*point) == control;
    runtime.Tap(*point);
    return reaches;
}

} // namespace Engine
