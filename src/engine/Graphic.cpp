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
    bool underCanvas = false;
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) {
            if (!canvas->IsEnabled()) return false;
            underCanvas = true;
        }
    return underCanvas;
}

} // namespace Engine
