#pragma once

#include "engine/util/Math.h"

namespace Engine {

// The current runtime's screen size in pixels, as the front end reports it.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2i Size();
};

} // namespace Engine
