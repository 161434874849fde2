#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Template.h"

#include <string>

namespace Content {

// The table the board stands on: a wide plane just under the board, lit from the middle and fading
// into the cameras' background towards its edges, so that the black figures beside the board stand
// against something lighter than themselves and the horizon of the 3D view disappears.
Engine::SceneObject& BackdropTemplate(Engine::Scene& scene);

// The colour the table fades into, which is also the cameras' background.
inline constexpr Engine::Rgba BackdropEdge{0.165f, 0.185f, 0.22f, 1.0f};

// A table of another size or tint (the menu's previews stand on one each). The defaults are the
// game's table.
struct TableLook {
    // The lit middle, before the light falls on it (the renderer adds its own light and ambient).
    Engine::Rgba middle{0.40f, 0.43f, 0.48f, 1.0f};
    float halfSize = 40.0f;
    // Just under the thickest board's bottom, so no board sinks into it.
    float height = -0.33f;
    // Table units from the centre at which the fade begins and where it ends.
    float fadeFrom = 7.0f;
    float fadeTo = 26.0f;
};
Engine::Template TableTemplate(const std::string& name, const TableLook& look);

} // namespace Content
