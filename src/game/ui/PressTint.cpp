/*
 * Recomputes the face colour on enable and on each update, starting from the normal colour every
 * time, so shades never pile up and the face recovers by itself when the press ends.
 */
#include "game/ui/PressTint.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace Chess::UI {

void PressTint::OnEnable() {
    Apply();
}

void PressTint::Update() {
    Apply();
}

bool PressTint::IsPressed() const {
    const Engine::Button* b = button.Get();
    return b && GetRuntime().Service<Engine::EventSystem>().Pressed() == b;
}

void PressTint::Apply() {
    Engine::Image* image = face.Get();
    if (!image) return;
    Engine::Rgba c = normal;
    if (IsPressed()) {
        c.r *= pressedShade;
        c.g *= pressedShade;
        c.b *= pressedShade;
    } else if (button && !button->interactable) {
        c.a *= disabledAlpha;
    }
    image->color = c;
}

} // namespace Chess::UI
