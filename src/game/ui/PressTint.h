#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"

namespace Chess::UI {

// Darkens a button's face while a finger or the mouse holds it down, so that every press shows at
// once, and dims it while the button cannot be pressed.
class PressTint : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> face;
    Engine::Rgba normal{1, 1, 1, 1};
    float pressedShade = 0.72f;
    float disabledAlpha = 0.45f;

    void OnEnable() override;
    void Update() override;

    bool IsPressed() const;

private:
    void Apply();
};

} // namespace Chess::UI
