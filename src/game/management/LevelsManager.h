#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/time/Routine.h"
#include "game/management/LevelData.h"

#include <vector>

namespace Chess::UI {
class LevelOption;
}

// The level list of the menu. A level opened by a win first shows locked; when the list is displayed
// its unlock animation plays, one level a second, and only then does it count as shown ("Old
// Unlocked"). The list is built from the store 0.45 s after each enabling, once the menu panel of
// the screen is chosen.
class LevelsManager : public Engine::Behaviour {
public:
    using LevelData = ::LevelData;
    static constexpr float InitDelay = 0.45f;
    static constexpr float UnlockInterval = 1.0f;

    static Engine::Ref<LevelsManager> instance;

    // Settings: the levels in display order (index i holds level i + 1) and one button.
    std::vector<LevelData> levels;
    Engine::Template optionTemplate;

    // Built by Init, index-aligned with levels.
    std::vector<Engine::Ref<Chess::UI::LevelOption>> options;

    void OnEnable() override;

    void Init();
    Engine::Routine ApplyUnlockAnimations();
    // For a button binding: starts the unlock routine.
    void ApplyAnims();
    // Every level but the first shows locked.
    void Clear();
    // Ends the unlock routines and puts every option's animation back to rest, so that nothing they
    // began can still store a count or reopen an option.
    void StopUnlockAnimations();
};
