#pragma once

#include "engine/util/Math.h"

#include <ostream>

namespace Engine {

// Sizes read as 1080x1920 in failure messages.
inline void PrintTo(Vec2i size, std::ostream* out) {
    *out << size.x << "x" << size.y;
}

} // namespace Engine
