#pragma once

#include "chess/Figure.h"
#include "engine/render/Mesh.h"

namespace Content {

// The 3D figures: Staunton-like, standing on y = 0 and centred on the Y axis, in board squares.
// The game sees White from +X looking towards -X (its top-down view has -X at the top), so white
// figures face -X and black ones +X, which the bishop's slit shows; knights instead show their
// profile to their own player, looking to that player's left: white knights towards +Z, black knights
// towards -Z. Both colours share the geometry; the colour comes from the board style's figure
// materials. Built once on first use and shared; `Empty` gives no mesh.
Engine::MeshPtr FigureMesh(Chess::Figure figure);

// A fresh closed mesh of one figure (empty for Empty or a value that is no figure), facing +X (knights
// too) whatever its colour; FigureMesh turns and caches these, with coarser versions made with a
// smaller `detail` (the fraction of the square size, in pixels, that the full figure is made for).
Engine::Mesh BuildFigureMesh(Chess::Figure figure, float detail = 1.0f);

// The white figure of the same kind (PawnBlack gives PawnWhite); Empty stays Empty.
Chess::Figure WhiteKind(Chess::Figure figure);

} // namespace Content
