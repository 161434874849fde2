/*
 * Finds a graphic's canvas and rectangle through RectTransform's static lookups, so a graphic on
 * an object without a RectTransform takes its parent's rectangle, and records the state that
 * derived graphics extend.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ShownRecord.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    return RectTransform::RootCanvasOf(Object());
}

Rect Graphic::CanvasRect() const {
    return RectTransform::CanvasRectOf(Object());
}

void Graphic::RecordShown(ShownRecord& record) const {
    record.Add(IsEnabled());
    record.Add(color);
}

bool Graphic::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    return Canvas::IsUnderEnabledCanvas(Object());
}

} // namespace Engine
