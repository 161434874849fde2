#pragma once

#include "chess/Figure.h"
#include "content/BoardStyle.h"
#include "engine/core/Template.h"

namespace Content {

// A figure of the 3D view in a style's colours: the shared (mirrored, see GameMeshes.h) figure mesh on a
// square at the origin. A box collider on the tiles layer round its body lets a tap on the figure pick the
// square it stands on, which a camera from the side would otherwise take for the square behind it.
Engine::Template Figure3DTemplate(const BoardStyle& style, Chess::Figure figure);

// The flat token of the 2D view, the same in every style.
Engine::Template Figure2DTemplate(Chess::Figure figure);

} // namespace Content
