#pragma once

#include "chess/Figure.h"
#include "content/BoardStyle.h"
#include "engine/core/Template.h"
#include "engine/util/Math.h"

namespace Content {

// The generated board and figures are drawn for the mirror image of the game's world: seen from White
// at +X they put "right" at -Z, where the game's cameras have +Z (so a1 would come out light and the
// knights would look the wrong way). The game's templates mirror them across the X-Y plane.
inline constexpr Engine::Vec3 GameMirror{1.0f, 1.0f, -1.0f};

// A figure of the 3D view in a style's colours: the shared figure mesh on a square at the origin. A
// box collider on the tiles layer round its body lets a tap on the figure pick the square it stands
// on, which a camera from the side would otherwise take for the square behind it.
Engine::Template Figure3DTemplate(const BoardStyle& style, Chess::Figure figure);

// The flat token of the 2D view, the same in every style.
Engine::Template Figure2DTemplate(Chess::Figure figure);

} // namespace Content
