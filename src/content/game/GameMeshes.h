#pragma once

#include "chess/Figure.h"
#include "engine/render/Mesh.h"

namespace Content {

// The generated board and figures are drawn for the mirror image of the game's world: seen from White
// at +X they put "right" at -Z, where the game's cameras have +Z, so a1 would come out light, the
// knights would look the wrong way and the flat pictures would read mirrored. The game scene uses
// these mirrored copies (z negated, winding kept outward), each built once and shared. A negative
// scale would do the same on paper but light the faces from inside.
Engine::Mesh MirroredAcrossXY(const Engine::Mesh& mesh);

Engine::MeshPtr GameFigureMesh(Chess::Figure figure);
Engine::MeshPtr GameFlatFigureMesh();

} // namespace Content
