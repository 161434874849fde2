#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace Engine {

class Graphic;
class Text;

// An editable line of text. A press focuses it; while focused it takes the typed text: "\b"
// erases the last character, "\n" or "\r" ends the editing. Its text is mirrored into
// textComponent, and the placeholder shows while the text is empty.
class InputField : public Selectable {
public:
    int characterLimit = 0; // characters (not bytes); 0 for no limit
    // The text is a suggestion: the first edit after the field gains focus replaces it whole, as a
    // selected text would be (typing a name over a proposed one, without erasing it first).
    bool replaceOnFocus = false;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Event<const std::string&> onValueChanged; // after each change of the text
    Event<const std::string&> onEndEdit;      // when the field loses focus or Enter is typed

    const std::string& GetText() const { return text; }
    // Raises onValueChanged when the text (after the limit) differs from the current one.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    void TypeText(const std::string& typed);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(Vec2 canvasPoint) override;
    void OnDisable() override;

private:
    void Apply(std::string value, bool notify);
    void Mirror();

    std::string text;
    bool replacing = false; // focused with replaceOnFocus and not edited since
};

} // namespace Engine
