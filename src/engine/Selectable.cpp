/*
 * Answers whether a control can be used and where it lies; its own flags are tested first, then
 * the canvases above its object.
 */
#include "engine/Selectable.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    return Canvas::IsUnderEnabledCanvas(Object());
}

Canvas* Selectable::GetCanvas() const {
    return RectTransform::RootCanvasOf(Object());
}

Rect Selectable::CanvasRect() const {
    return RectTransform::CanvasRectOf(Object());
}

} // namespace Engine
