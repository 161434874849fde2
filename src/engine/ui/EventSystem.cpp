/*
 * Turns the runtime's touch, mouse and text input into pointer and typing calls on widgets. Cast
 * finds what lies under a screen point, Deliver moves the focus and remembers the pressed control,
 * and Drag and Release then act on that control without casting again. OnInputReady drives this
 * once per InputReady event, and code can call Press, Release or Click directly. The outcome
 * separates a hit control from a press that was merely taken, which pressTaken reports for the
 * current input.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TreeWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace Engine {

namespace {

bool IsRaycastTarget(const SceneObject& object) {
    for (const Graphic* g : object.GetComponents<Graphic>())
        if (g->raycastTarget && g->IsShown()) return true;
    return false;
}

Selectable* InteractableOn(const SceneObject& object) {
    for (Selectable* s : object.GetComponents<Selectable>())
        if (s->IsInteractable()) return s;
    return nullptr;
}

} // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime(runtime) {
    // The callback captures this, so the object must stay at its address for as long as the event
    // can be raised.
    runtime.InputReady().Subscribe([this] { OnInputReady(); });
}

EventSystem::Outcome EventSystem::Cast(Vec2 screenPoint) const {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases(runtime.GetScene());
    std::vector<SceneObject*> objects;
    // Canvases come in draw order, so walking backwards tests the topmost first; the objects
    // within each canvas are walked backwards for the same reason.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::optional<Vec2> point = (*canvas)->CanvasPointOf(screenPoint);
        if (!point) continue;
        objects.clear();
        TreeWalk{}.Collect((*canvas)->Object(), objects);
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            const SceneObject& object = **it;
            Selectable* control = InteractableOn(object);
            // A control that is not interactable and has no shown raycast target lets the press
            // through to whatever is below.
            if (!control && !IsRaycastTarget(object)) continue;
            if (!RectTransform::CanvasRectOf(object).Contains(*point)) continue;
            if (control) return {Hit{control, *canvas, *point}, true};
            // A raycast target: it speaks for the control it is part of, or swallows the press.
            Selectable* owner = object.GetComponentInParent<Selectable>();
            if (owner && owner->IsInteractable()) return {Hit{owner, *canvas, *point}, true};
            // Taken without a hit: a plain panel over a button ends the search here, so the button
            // gets nothing, not even from a lower canvas.
            return {std::nullopt, true};
        }
    }
    return {std::nullopt, false};
}

std::optional<EventSystem::Hit> EventSystem::Raycast(Vec2 screenPoint) const {
    return Cast(screenPoint).hit;
}

Selectable* EventSystem::HitTest(Vec2 screenPoint) const {
    const auto hit = Cast(screenPoint).hit;
    return hit ? hit->target : nullptr;
}

Selectable* EventSystem::Press(Vec2 screenPoint) {
    return Deliver(Cast(screenPoint));
}

Selectable* EventSystem::Deliver(const Outcome& outcome) {
    // The old field's end-edit event is raised before the new target hears of the press. A miss
    // also clears the pressed control.
    Selectable* target = outcome.hit ? outcome.hit->target : nullptr;
    // A press anywhere but on the focused field takes the focus away from it.
    if (!dynamic_cast<InputField*>(target)) SetFocus(nullptr);
    pressed = target;
    if (target) target->OnPointerDown(outcome.hit->canvasPoint);
    return target;
}

bool EventSystem::PressFromInput(Vec2 screenPoint) {
    const Outcome outcome = Cast(screenPoint);
    Deliver(outcome);
    // Reports taken rather than hit, so a press swallowed by a panel counts too.
    return outcome.taken;
}

void EventSystem::Drag(Vec2 screenPoint) {
    Selectable* target = pressed.Get();
    // Checked on each move, so a control disabled in mid-drag stops receiving drags. The point may
    // lie outside the control, since no new cast is made.
    if (!target || !target->IsInteractable()) return;
    const Canvas* canvas = target->GetCanvas();
    if (!canvas) return;
    if (const auto point = canvas->CanvasPointOf(screenPoint)) target->OnDrag(*point);
}

void EventSystem::Release(Vec2 screenPoint) {
    Selectable* target = pressed.Get();
    // Cleared before OnPointerUp, so a handler already finds no press in progress. Unlike Drag, a
    // control that was disabled meanwhile still gets its pointer up.
    pressed = nullptr;
    pressedFinger = -1;
    if (!target) return;
    const Canvas* canvas = target->GetCanvas();
    if (!canvas) return;
    if (const auto point = canvas->CanvasPointOf(screenPoint)) target->OnPointerUp(*point);
}

Selectable* EventSystem::Click(Vec2 screenPoint) {
    Selectable* target = Press(screenPoint);
    Release(screenPoint);
    return target;
}

void EventSystem::SetFocus(InputField* field, bool notifyEndEdit) {
    InputField* old = focused.Get();
    if (old == field) return;
    // Switched before the event is raised, so a handler that reads the focus sees the new field.
    // Setting the same field again ends no edit.
    focused = field;
    if (old && notifyEndEdit) old->onEndEdit.Raise(old->GetText());
}

void EventSystem::OnInputReady() {
    const InputState& input = runtime.Input();
    pressTaken = false;
    if (input.TouchCount() > 0) {
        // Only the first touch is followed. The finger id check keeps a second finger that moves
        // into this place from dragging or releasing the first one's control.
        const Touch& touch = input.GetTouch(0);
        switch (touch.phase) {
        case TouchPhase::Began:
            pressTaken = PressFromInput(touch.position);
            pressedByTouch = true;
            pressedFinger = touch.fingerId;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (pressedByTouch && touch.fingerId == pressedFinger) Drag(touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (pressedByTouch && touch.fingerId == pressedFinger) Release(touch.position);
            break;
        }
    } else {
        const Vec2 mouse = input.MousePosition();
        if (input.GetMouseButtonDown(0)) {
            pressTaken = PressFromInput(mouse);
            pressedByTouch = false;
        } else if (input.GetMouseButton(0) && !pressedByTouch) {
            Drag(mouse);
        }
        // Not an else branch: a button that goes down and up within one frame gets both the press
        // and the release.
        if (input.GetMouseButtonUp(0) && !pressedByTouch) Release(mouse);
        // A finger that went away without an end phase still ends its press.
        if (pressedByTouch && !input.GetMouseButton(0)) {
            pressed = nullptr;
            pressedByTouch = false;
        }
    }
    // Runs after the pointer handling, so a press elsewhere in the same frame takes the focus away
    // before the text arrives.
    if (InputField* field = focused.Get(); field && !input.InputString().empty())
        field->TypeText(input.InputString());
}

} // namespace Engine
