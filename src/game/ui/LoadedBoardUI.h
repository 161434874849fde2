#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/management/config/SavedGameData.h"

#include <optional>
#include <string>

class MenuManager;

namespace Chess::UI {

// One entry of the saved-games list: the game's name, whom it is against, its move count, and a small
// board showing the position it reached, with a resume and a delete button.
class LoadedBoardUI : public Engine::Behaviour {
public:
    // Filled in by the entry's template; figuresParent falls back to the entry itself.
    Engine::Ref<Engine::SceneObject> figuresParent;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> opponentText;
    Engine::Ref<Engine::Text> movesText;

    Engine::Ref<MenuManager> manager;
    std::optional<Chess::Config::SavedGameData> game;

    const std::string& Name() const;

    void Init(const Chess::Config::SavedGameData& game, MenuManager& manager);
    void DrawBoard();
    void OnSelect();
    void OnDelete();

    // "Level 3, as White" or "Two players"; "12 moves".
    static std::string OpponentCaption(const Chess::Config::SavedGameData& game);
    static std::string MovesCaption(const Chess::Config::SavedGameData& game);
};

} // namespace Chess::UI
