#pragma once

#include "engine/render/Mesh.h"

namespace Content {

// The shape of a board's frame, in board squares.
struct BoardShape {
    float frameWidth = 0.5f; // from the edge of the squares to the outer edge
    float thickness = 0.3f;  // from the playing surface down to the bottom
    float bevel = 0.06f;     // the chamfer along the frame's outer top edge
};

// A closed board: the 8 by 8 squares cover x and z in -4..4 with the playing surface at y = 0, the
// frame runs round them and the bottom is at y = -thickness. Texture coordinates address a board
// atlas (BoardTextures.h): the squares fill its left half (u along +X, v along +Z), each side of the
// frame a quarter of the right half, grain running along the side.
Engine::Mesh BuildBoardMesh(const BoardShape& shape = {});

} // namespace Content
