#pragma once

#include "engine/core/Ref.h"
#include "engine/util/Math.h"

#include <optional>

namespace Engine {

class Canvas;
class InputField;
class Runtime;
class Selectable;

// Hands each frame's pointer input to the widgets: one per runtime (Runtime::Service), made by the
// first canvas. The first touch is the pointer while any finger is down; otherwise the left mouse
// button (a front end that also turns touches into mouse events gets one press, not two).
//
// The hit test walks the root canvases from the top (screen-space over world-space, then higher
// sort order, then later in the hierarchy) and each canvas's widgets from the last drawn. The
// first widget under the point that is an interactable control, or a graphic that is a raycast
// target, decides: a control gets the press; a graphic passes it to the control it belongs to
// (itself or an ancestor), and if that control is missing or not interactable the press is
// swallowed. Controls that are not interactable and graphics that are not raycast targets let
// presses through.
class EventSystem {
public:
    explicit EventSystem(Runtime& runtime);

    struct Hit {
        Selectable* target;
        Canvas* canvas;
        Vec2 canvasPoint;
    };
    std::optional<Hit> Raycast(Vec2 screenPoint) const;
    Selectable* HitTest(Vec2 screenPoint) const;

    // Pointer steps; the front end's input reaches them through the runtime each frame, tests may
    // call them directly. Press returns the control it went to.
    Selectable* Press(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void Release(Vec2 screenPoint);
    // Press and release at one point.
    Selectable* Click(Vec2 screenPoint);
    Selectable* Pressed() const { return pressed.Get(); }

    InputField* Focused() const { return focused.Get(); }
    // Moves the focus; the field that loses it raises its onEndEdit unless told not to (a field
    // going away with its scene should not call into objects going with it).
    void SetFocus(InputField* field, bool notifyEndEdit = true);

private:
    void OnInputReady();

    Runtime& runtime;
    Ref<Selectable> pressed;
    Ref<InputField> focused;
    bool pressedByTouch = false;
    int pressedFinger = -1;
};

} // namespace Engine
