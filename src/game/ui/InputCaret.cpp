/*
 * Tracks focus and text changes of an input field to imitate selected text and a caret. Update
 * marks the text as selected when focus arrives, the first change afterwards ends the selection,
 * and Show draws whichever state holds.
 */
#include "game/ui/InputCaret.h"

#include "engine/time/Time.h"

#include <cmath>

namespace Chess::UI {

void InputCaret::Awake() {
    if (Engine::InputField* input = field.Get())
        input->onValueChanged.Subscribe(*this, [this](const std::string& value) { OnValueChanged(value); });
}

void InputCaret::OnEnable() {
    // A field that already has the focus then counts as newly focused at the next Update, and its
    // text is selected again.
    wasFocused = false;
    selected = false;
    if (const Engine::InputField* input = field.Get()) previous = input->GetText();
    Show();
}

void InputCaret::OnValueChanged(const std::string& value) {
    const Engine::InputField* input = field.Get();
    if (replacing || !input) return;
    // With "Ann" selected, typing "x" makes the value "Annx", which extends previous, so the field
    // becomes "x". A deletion, or a value that does not begin with previous, stands as it is but
    // still ends the selection.
    const bool typedAfterSelection = selected && input->IsFocused() && value.size() > previous.size() &&
                                     value.compare(0, previous.size(), previous) == 0;
    selected = false;
    if (typedAfterSelection) {
        // Keeps a change reported by SetText from being handled here a second time.
        replacing = true;
        field->SetText(value.substr(previous.size()));
        replacing = false;
    }
    previous = field->GetText();
}

void InputCaret::Update() {
    const Engine::InputField* input = field.Get();
    const bool focused = input && input->IsFocused();
    if (focused && !wasFocused) {
        selected = true;
        previous = input->GetText();
    }
    if (!focused) selected = false;
    wasFocused = focused;
    Show();
}

void InputCaret::Show() {
    const Engine::InputField* input = field.Get();
    const bool focused = input && input->IsFocused();
    if (input)
        if (Engine::Text* text = input->textComponent.Get())
            text->color = selected ? selectedColour : textColour;
    Engine::Text* label = caret.Get();
    if (!label) return;
    // At 0.5 seconds the period is one second, with the caret shown in its first half.
    const bool on =
        focused && !selected && std::fmod(Engine::Time::UnscaledTime(), 2.0 * blinkSeconds) < blinkSeconds;
    // Written only when it changes: a label's text is laid out again whenever it does.
    const std::string shown = on ? input->GetText() + "|" : std::string();
    if (label->text != shown) label->text = shown;
}

void InputCaret::OnDisable() {
    selected = false;
    if (Engine::Text* label = caret.Get()) label->text.clear();
}

} // namespace Chess::UI
