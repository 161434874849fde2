#pragma once

#include "engine/core/Scene.h"

namespace Content {

// One square of the game board, centred on its object: the TileVisual with a box collider on the
// tiles layer covering the square (its top at the playing surface), a world-space canvas lying just
// above the square with the tint image covering it, and the anchor where the figures stand.
Engine::SceneObject& TileTemplate(Engine::Scene& scene);

} // namespace Content
