#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Chess::UI {

// The menu's "Continue" card: shown, whenever the menu's main panel shows or a scene loads, while a
// game in progress is kept, with its opponent, board style and move count ("Level 3 bot · Wood · 12 moves").
// A kept game that cannot be read is dropped (with its error line), and then there is no card.
class ContinueCard : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> card;
    Engine::Ref<Engine::Text> line;

    void Awake() override;
    void OnEnable() override;

    static std::string Describe(int level, const std::string& style, int moves);

private:
    void Refresh();
};

} // namespace Chess::UI
