#pragma once

#include "engine/core/Template.h"
#include "engine/render/Texture.h"

namespace Chess::Config {

// One figure's look in a board style: the model of the 3D view and the flat one of the 2D view.
// The board builds both for every figure on every square, so templates should share their meshes.
struct FigureFX {
    Engine::Template template3D;
    Engine::Template template2D;
    Engine::TexturePtr sprite2D; // a flat picture of the figure; nothing in the game reads it
};

} // namespace Chess::Config
