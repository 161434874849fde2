#pragma once

#include "engine/core/Scene.h"

namespace Content {

// The table the board stands on: a wide plane just under the board, lit from the middle and fading
// into the cameras' background towards its edges, so that the black figures beside the board stand
// against something lighter than themselves and the horizon of the 3D view disappears.
Engine::SceneObject& BackdropTemplate(Engine::Scene& scene);

// The colour the table fades into, which is also the cameras' background.
inline constexpr Engine::Rgba BackdropEdge{0.165f, 0.185f, 0.22f, 1.0f};

} // namespace Content
