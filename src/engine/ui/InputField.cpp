/*
 * Edits a one-line text that changes only through Apply, which cuts it to the limit, stores it,
 * mirrors it and then raises onValueChanged. TypeText works on a copy and applies it once, so a
 * batch of keys raises at most one change. Which field has the focus is kept by the runtime's
 * EventSystem; this code asks it and requests changes.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <utility>

namespace Engine {

void InputField::SetText(std::string value) {
    Apply(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Apply(std::move(value), false);
}

void InputField::Apply(std::string value, bool notify) {
    if (characterLimit > 0) Utf8::Truncate(value, std::size_t(characterLimit));
    if (value == text) {
        // An unchanged text is still mirrored, so a textComponent or placeholder assigned since
        // the last change catches up.
        Mirror();
        return;
    }
    text = std::move(value);
    Mirror();
    if (notify) onValueChanged.Raise(text);
}

void InputField::Mirror() {
    if (Text* shown = textComponent.Get()) shown->text = text;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::TypeText(const std::string& typed) {
    if (!IsInteractable()) return;
    std::string value = text;
    // The first character that edits takes the suggested text away.
    auto edit = [&] {
        // With "Ann" suggested, typing "Bo" clears at the "B" only and gives "Bo"; a backspace
        // typed first just leaves the field empty.
        if (replacing) value.clear();
        replacing = false;
    };
    for (std::size_t i = 0; i < typed.size();) {
        // One whole character: its first byte and the continuation bytes after it.
        std::size_t end = i + 1;
        while (end < typed.size() && !Utf8::StartsCharacter(typed[end])) ++end;
        const std::string character = typed.substr(i, end - i);
        i = end;
        const auto first = static_cast<unsigned char>(character[0]);
        if (character == "\b") {
            edit();
            Utf8::PopBack(value);
        } else if (character == "\n" || character == "\r") {
            replacing = false;
            // Applied before the focus goes, so the text is final when the editing ends; anything
            // typed after the line break is dropped.
            Apply(std::move(value), true);
            Unfocus();
            return;
        } else if (first < 0x20 || first == 0x7F) {
            // Other control characters (tabs, escapes) have no place in a one-line field.
        } else {
            edit();
            // At the limit only this character is dropped and reading goes on: with a limit of 3,
            // "abc" and the input "d\be" give "abe".
            if (characterLimit <= 0 || Utf8::Length(value) < std::size_t(characterLimit)) value += character;
        }
    }
    Apply(std::move(value), true);
}

bool InputField::IsFocused() const {
    if (!IsAlive()) return false;
    return GetRuntime().Service<EventSystem>().Focused() == this;
}

void InputField::Focus() {
    if (!IsInteractable() || IsFocused()) return;
    GetRuntime().Service<EventSystem>().SetFocus(this);
    // Armed only on gaining focus: a press on a field already focused returns above, so text being
    // edited is not replaced.
    replacing = replaceOnFocus;
}

void InputField::Unfocus() {
    if (IsFocused()) GetRuntime().Service<EventSystem>().SetFocus(nullptr);
}

void InputField::OnPointerDown(Vec2) {
    Focus();
}

void InputField::OnDisable() {
    if (!IsFocused()) return;
    GetRuntime().Service<EventSystem>().SetFocus(nullptr, !Object().IsDestroyed());
}

} // namespace Engine
