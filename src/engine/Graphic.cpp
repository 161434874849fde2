/*
 * Answers where a graphic lies and whether it is drawn by handing its object to the static lookups
 * of RectTransform and Canvas.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    return RectTransform::RootCanvasOf(Object());
}

Rect Graphic::CanvasRect() const {
    return RectTransform::CanvasRectOf(Object());
}

bool Graphic::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    return Canvas::IsUnderEnabledCanvas(Object());
}

} // namespace Engine
