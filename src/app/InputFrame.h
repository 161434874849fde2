#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Frontend {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchPoint {
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Engine::Vec2 position{0.0f}; // pixels, origin bottom-left
};

// The input of one frame as the engine sees it: pixels of the drawable, origin bottom-left.
struct InputFrame {
    Engine::Vec2 mousePosition{0.0f};
    bool mouseDown = false; // pressed during this frame
    bool mouseHeld = false;
    bool mouseUp = false; // released during this frame
    std::vector<TouchPoint> touches;
    std::string text; // UTF-8 typed this frame
    bool backspace = false;
    bool enter = false;
    int screenWidth = 0;
    int screenHeight = 0;
    bool sizeChanged = false;
    bool quit = false;
};

} // namespace Frontend
