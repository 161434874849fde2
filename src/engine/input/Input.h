#pragma once

#include "engine/input/Touch.h"
#include "engine/util/Math.h"

#include <string>

namespace Engine {

// This frame's input of the current runtime, for behaviours.
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);
    // Button 0 is the left (primary) button.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom left, like touch positions and UI screen points.
    static Vec2 MousePosition();
    static std::string InputString();
};

} // namespace Engine
