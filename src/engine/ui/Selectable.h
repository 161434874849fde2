#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

namespace Engine {

class Canvas;

// A control that takes clicks: the event system hands it presses and drags at points in its
// canvas's units. A control that is not interactable is passed over by clicks.
class Selectable : public Behaviour {
public:
    bool interactable = true;

    // Interactable, active and enabled, and under enabled canvases only.
    bool IsInteractable() const;

    Canvas* GetCanvas() const;
    Rect CanvasRect() const;

    virtual void OnPointerDown(Vec2 canvasPoint) { (void)canvasPoint; }
    virtual void OnDrag(Vec2 canvasPoint) { (void)canvasPoint; }
    virtual void OnPointerUp(Vec2 canvasPoint) { (void)canvasPoint; }
};

} // namespace Engine
