#pragma once

namespace Content::GameLayers {

// The physics layer of the tiles' colliders, which the game controller's raycast is masked to.
inline constexpr int Tiles = 8;

} // namespace Content::GameLayers
