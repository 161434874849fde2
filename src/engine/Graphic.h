#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace Engine {

class Canvas;

// A widget that draws something in its rectangle. A raycast target also catches clicks: over
// widgets below it, and on behalf of the button (or other control) it belongs to.
class Graphic : public Behaviour {
public:
    Rgba color{};
    bool raycastTarget = false;

    Canvas* GetCanvas() const;
    // The rectangle in its canvas's units.
    Rect CanvasRect() const;
    // Drawn: active, enabled, and under enabled canvases only.
    bool IsShown() const;
};

} // namespace Engine
