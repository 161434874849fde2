#pragma once

#include "engine/core/Scene.h"

namespace Content {

// The loader with every menu and game panel variant and the board styles, made by whichever scene
// opens first; later scenes find it alive and add none.
void AddLoader(Engine::Scene& scene);

} // namespace Content
