#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Chess::UI {

// Shows the text of another label: a second caption of one value (the board style's name on both
// new-game panels).
class TextMirror : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> source;
    Engine::Ref<Engine::Text> target;

    void Update() override;
};

} // namespace Chess::UI
