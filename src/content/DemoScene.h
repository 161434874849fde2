#pragma once

#include "chess/Figure.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace Content {

// The cell-picking demonstration: a 32 x 32 board of 4-unit cells on x and z from -16 to 16, its
// collider, the 32 piece templates, the highlight square, the cell label and the main camera.
void BuildDemoScene(Engine::Scene& scene);

// A piece standing on y = 0 at the origin, sized to a 4-unit cell, with a collider round it.
Engine::Template DemoPieceTemplate(Chess::Figure figure);

} // namespace Content
