#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Chess::UI::Responsive {

// The widgets of one menu panel variant that the menu's controllers read and write.
struct MenuUIData {
    Engine::Ref<Engine::Image> whiteSideImage;
    Engine::Ref<Engine::Image> blackSideImage;
    Engine::Ref<Engine::Text> chosenBoardText;
    // Its first child is shown and hidden together with it.
    Engine::Ref<Engine::SceneObject> optionsUI;
    Engine::Ref<Engine::SceneObject> newGameUI;
    Engine::Ref<Engine::SceneObject> backButtonUI;
    Engine::Ref<Engine::SceneObject> loadGameUI;
    Engine::Ref<Engine::SceneObject> _1PlayerUI;
    Engine::Ref<Engine::SceneObject> _2PlayersUI;
    Engine::Ref<Engine::SceneObject> somethingToLoadUI;
    Engine::Ref<Engine::SceneObject> nothingToLoadUI;
    Engine::Ref<Engine::SceneObject> loadedBoardsParent;
    Engine::Ref<Engine::SceneObject> levelsParent;
    // The "are you sure" card of the reset; carried from variant to variant like the panels, and
    // closed whenever the menu comes up anew.
    Engine::Ref<Engine::SceneObject> resetConfirmUI;
};

} // namespace Chess::UI::Responsive
