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
//
// Behaviours that read presses for the scene behind the UI (a tap on the board) ask
// PressTakenThisFrame first, so a tap on a button or a panel does not also act on the scene.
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

    // Whether this frame's press from the input (the first touch beginning, else the left button
    // going down) landed on the UI: on an interactable control or on a shown raycast-target graphic,
    // also one that swallows it. Decided when the frame's input arrives, before Start, so Update and
    // FixedUpdate of the same frame agree; false in a frame without a press, and for presses made by
    // calling Press or Click directly.
    bool PressTakenThisFrame() const { return pressTaken; }

    InputField* Focused() const { return focused.Get(); }
    // Moves the focus; the field that loses it raises its onEndEdit unless told not to (a field
    // going away with its scene should not call into objects going with it).
    void SetFocus(InputField* field, bool notifyEndEdit = true);

private:
    struct Outcome {
        std::optional<Hit> hit;
        bool taken = false; // by a control or by a graphic that swallows the press
    };
    Outcome Cast(Vec2 screenPoint) const;
    Selectable* Deliver(const Outcome& outcome);
    bool PressFromInput(Vec2 screenPoint);
    void OnInputReady();

    Runtime& runtime;
    Ref<Selectable> pressed;
    Ref<InputField> focused;
    bool pressedByTouch = false;
    int pressedFinger = -1;
    bool pressTaken = false;
};

} // namespace Engine
