#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// RGBA8 pixels, row 0 at the bottom (as OpenGL expects). Shared; the front end uploads it once.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace Engine
