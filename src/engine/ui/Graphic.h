#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

namespace Engine {

class Canvas;

// A widget that draws something in its rectangle. A raycast target also catches presses: a panel
// shown over buttons keeps them from being pressed through it, and a button's own picture or
// label presses the button. Decorations that must let presses through turn it off.
class Graphic : public Behaviour {
public:
    Rgba color{};
    bool raycastTarget = true;

    Canvas* GetCanvas() const;
    // The rectangle in its canvas's units.
    Rect CanvasRect() const;
    // Drawn: active, enabled, and under enabled canvases only.
    bool IsShown() const;

    void RecordShown(ShownRecord& record) const override;
};

} // namespace Engine
