/*
 * Forwards hit tests and clicks to the current runtime's EventSystem and maps widgets to screen
 * pixels. The two screen queries take the layout in canvas units and convert it through the root
 * canvas; they do not ask whether the widget is shown or interactable.
 */
#include "engine/ui/UI.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

Selectable* UI::HitTest(Vec2 screenPoint) {
    return Runtime::Current().Service<EventSystem>().HitTest(screenPoint);
}

Selectable* UI::Click(Vec2 screenPoint) {
    return Runtime::Current().Service<EventSystem>().Click(screenPoint);
}

bool UI::PressTakenThisFrame() {
    return Runtime::Current().Service<EventSystem>().PressTakenThisFrame();
}

std::optional<Vec2> UI::ScreenPointOf(const Component& widget) {
    const Canvas* canvas = RectTransform::RootCanvasOf(widget.Object());
    if (!canvas) return std::nullopt;
    return canvas->ScreenPointOf(RectTransform::CanvasRectOf(widget.Object()).Center());
}

std::optional<Rect> UI::ScreenRectOf(const Component& widget) {
    const Canvas* canvas = RectTransform::RootCanvasOf(widget.Object());
    if (!canvas) return std::nullopt;
    const Rect r = RectTransform::CanvasRectOf(widget.Object());
    const Vec2 corners[] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    Vec2 lo(0.0f), hi(0.0f);
    bool first = true;
    for (const Vec2 corner : corners) {
        const auto p = canvas->ScreenPointOf(corner);
        // One corner without a screen point voids the whole result, since a box around the others
        // would not cover the widget.
        if (!p) return std::nullopt;
        // The first corner seeds both bounds: with corners between x 100 and 300, starting from 0
        // would give a box from 0 to 300.
        lo = first ? *p : glm::min(lo, *p);
        hi = first ? *p : glm::max(hi, *p);
        first = false;
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace Engine
