#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises onClick when pressed. A press is the click: phones give no hover, and a tap that lands
// on a button should act in the frame it lands.
class Button : public Selectable {
public:
    Event<> onClick;

    // What a press does; also for code that clicks the button itself. Ignored unless interactable.
    void Click();

    void OnPointerDown(Vec2 canvasPoint) override;
};

} // namespace Engine
