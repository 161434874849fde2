/*
 * Raises the click event at pointer down, if the button is interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerDown(Vec2) {
    Click();
}

} // namespace Engine
