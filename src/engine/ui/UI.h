#pragma once

#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

#include <optional>

namespace Engine {

class Component;
class Selectable;

// Shortcuts to the current runtime's event system, and where widgets are on the screen.
class UI {
public:
    // The control a press at the point would reach (see EventSystem), or nullptr.
    static Selectable* HitTest(Vec2 screenPoint);
    // Presses and releases at the point; returns the control that got the press.
    static Selectable* Click(Vec2 screenPoint);
    // Whether the UI took this frame's press (EventSystem::PressTakenThisFrame): the scene behind
    // it should then ignore the press.
    static bool PressTakenThisFrame();
    // The centre of the widget's rectangle in screen pixels; none when it is under no canvas or
    // its world-space canvas has no camera that sees it.
    static std::optional<Vec2> ScreenPointOf(const Component& widget);
    // The widget's rectangle in screen pixels (for a world-space canvas, the box around its four
    // corners as the event camera sees them).
    static std::optional<Rect> ScreenRectOf(const Component& widget);
};

} // namespace Engine
