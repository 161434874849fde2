#pragma once

#include "engine/core/Scene.h"

namespace Content {

// The game scene "main": the two cameras with their sound sources, the table and the board parent,
// the tiles parent and the two rows of 16 captured-figure anchors, the board presentation with its
// templates, the game controller with every setting filled, its advert behaviour, and the screens.
// A game's entry point (GameManager::Init1PlayerGame and the others) must have run first, as the
// menu does before it loads the scene.
void BuildGameScene(Engine::Scene& scene);

} // namespace Content
