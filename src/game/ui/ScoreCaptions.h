#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Chess::UI {

// Who plays whom, over the two scores: "You" and "Level 3" against the bot, "White" and "Black"
// for two players. The bot's caption turns to "Thinking…" while it is on its move, and the side to
// move has its marker shown.
class ScoreCaptions : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> whiteCaption;
    Engine::Ref<Engine::Text> blackCaption;
    Engine::Ref<Engine::SceneObject> whiteToMove;
    Engine::Ref<Engine::SceneObject> blackToMove;

    void OnEnable() override;
    void Update() override;

    static std::string CaptionFor(bool white);

private:
    void Apply();
};

} // namespace Chess::UI
