#include "engine/Selectable.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    bool underCanvas = false;
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) {
            if (!canvas->IsEnabled()) return false;
            underCanvas = true;
        }
    return underCanvas;
}

Canvas* Selectable::GetCanvas() const {
    return RectTransform::RootCanvasOf(Object());
}

Rect Selectable::CanvasRect() const {
    return RectTransform::CanvasRectOf(Object());
}

} // namespace Engine
