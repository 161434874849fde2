#pragma once

#include "content/game/GamePanelsLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

#include <vector>

namespace Content {

// The game panel variants, one template per layout of GamePanelLayouts(), in that order.
std::vector<Engine::Template> GamePanelTemplates();
Engine::Template GamePanelTemplate(const GamePanelLayout& layout);

// What the game scene needs of the screens: the loader with every panel variant and the board styles
// (made here when the game scene opens first, as from the command line), and the scene's screen
// watcher.
void AddGameScreens(Engine::Scene& scene);

} // namespace Content
