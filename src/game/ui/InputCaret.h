#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/util/Math.h"

#include <string>

namespace Chess::UI {

// What a phone's text field does while it takes typing: a blinking caret after the last character,
// and the text the field offered when it got the focus stands selected (in the accent colour), so
// that the first typed characters replace it instead of adding to it.
//
// The caret label lies under the field's own text, with the same font, size and alignment, and
// shows the same text followed by a bar: the text covers its copy exactly, so only the bar shows.
class InputCaret : public Engine::Behaviour {
public:
    Engine::Ref<Engine::InputField> field;
    Engine::Ref<Engine::Text> caret;
    Engine::Rgba textColour{1, 1, 1, 1};
    Engine::Rgba selectedColour{1, 1, 1, 1};
    float blinkSeconds = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool IsSelected() const { return selected; }

private:
    void OnValueChanged(const std::string& value);
    void Show();

    std::string previous;
    bool wasFocused = false;
    bool selected = false;
    bool replacing = false;
};

} // namespace Chess::UI
