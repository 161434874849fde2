#pragma once

#include "app/InputFrame.h"

#include <SDL.h>

#include <vector>

namespace Frontend {

// Turns SDL events into the engine's view of input. Positions are read from the events themselves:
// pushed events do not move SDL's own mouse state. Touches drive the mouse as well (the first finger
// down is the pointer), as on a phone, so SDL's own touch-to-mouse events are switched off.
class InputMapper {
public:
    // windowW/H: the window in SDL coordinates; drawableW/H: the framebuffer in pixels.
    InputMapper(int windowW, int windowH, int drawableW, int drawableH);

    // Starts a new frame: drops ended touches, turns moved ones stationary, clears one-frame flags.
    void BeginFrame();
    void Handle(const SDL_Event& event);
    // Call when the window size is known to have changed without an event (e.g. after a resize call).
    void SetSizes(int windowW, int windowH, int drawableW, int drawableH);

    const InputFrame& Frame() const { return frame; }

private:
    Engine::Vec2 FromWindow(float x, float y) const;
    Engine::Vec2 FromNormalised(float x, float y) const;
    TouchPoint* Find(std::int64_t fingerId);

    InputFrame frame;
    int windowW, windowH;
    std::vector<std::int64_t> endNextFrame; // touches that began and ended within one frame
    std::int64_t pointerFinger = -1;
    bool pointerIsFinger = false;
};

} // namespace Frontend
