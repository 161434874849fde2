/*
 * Decides whether a control takes clicks from its own flag, its active state and its canvases, and
 * locates it through the same RectTransform lookups as graphics use.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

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
