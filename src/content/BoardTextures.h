#pragma once

#include "engine/render/Texture.h"

#include <cstdint>

namespace Content {

enum class BoardLook { Marble, Normal, Tiled, Wood };

// The board atlas: the left half holds the 8 by 8 squares (SquarePixels each, u along the board's X
// axis, v along Z, the square at (0, 0) dark), the right half the frame material in four bands, one
// per side of the frame. Row 0 is at the bottom.
constexpr int BoardTextureWidth = 1024;
constexpr int BoardTextureHeight = 512;
constexpr int SquarePixels = 64;

// Generated from deterministic noise: the same look and seed give the same pixels.
Engine::Texture BuildBoardTexture(BoardLook look, std::uint32_t seed = 1);

} // namespace Content
