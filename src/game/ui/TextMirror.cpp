/*
 * Copies the source label's text to the target when they differ.
 */
#include "game/ui/TextMirror.h"

namespace Chess::UI {

void TextMirror::Update() {
    if (source && target && target->text != source->text) target->text = source->text;
}

} // namespace Chess::UI
