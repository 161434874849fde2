#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Math.h"

namespace Chess::UI {

// The end-of-game card: the game writes the result in a colour of its choosing (white for White,
// black for Black, the draw colour), and the card turns dark or light behind it, whichever reads
// better.
class ResultCard : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> result;
    Engine::Ref<Engine::Image> card;
    Engine::Rgba darkCard{0.047f, 0.055f, 0.067f, 1.0f};
    Engine::Rgba lightCard{0.9f, 0.9f, 0.9f, 1.0f};

    void OnEnable() override;
    void Update() override;

    // The contrast ratio of two colours by their relative luminance, 1 to 21.
    static float Contrast(Engine::Rgba a, Engine::Rgba b);

private:
    void Apply();
};

} // namespace Chess::UI
