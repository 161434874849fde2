#pragma once

// The game's physics layers, so that a mask reads `1 << Layers::Tiles` instead of a bare number.
namespace Layers {

constexpr int Default = 0;
// The board's tiles: taps on the board are cast against this layer only.
constexpr int Tiles = 8;

static_assert(Tiles >= 0 && Tiles < 32, "layers are 0..31");

} // namespace Layers
