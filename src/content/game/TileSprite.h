#pragma once

#include "engine/render/Texture.h"

namespace Content {

// The picture under a tile's tint: white, see-through in the middle and nearly opaque in a rounded
// band along the edge, so a tinted square keeps showing the board's grain and the figure on it while
// its outline reads at a glance. The tint colour multiplies it. Built once.
Engine::TexturePtr TileSprite();

// A fresh picture (what TileSprite caches).
Engine::Texture BuildTileSprite();

} // namespace Content
