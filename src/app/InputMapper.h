#pragma once

#include "engine/input/InputState.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Frontend {

// Turns SDL events into engine input: pixels of the drawable, origin bottom-left. Positions come
// from the events themselves, since pushed events do not move SDL's own mouse state. The first
// finger down also acts as the mouse, as on a phone; SDL's own touch-to-mouse events are switched
// off so a tap is not seen twice.
class InputMapper {
public:
    // windowW/H: the window in SDL coordinates; drawableW/H: the framebuffer in pixels.
    InputMapper(int windowW, int windowH, int drawableW, int drawableH);

    void Handle(const SDL_Event& event, Engine::InputState& sink);
    void SetSizes(int windowW, int windowH, int drawableW, int drawableH);

    int ScreenWidth() const { return screenW; }
    int ScreenHeight() const { return screenH; }
    // Set when the screen size changed since the last TakeSizeChange().
    bool TakeSizeChange();
    bool QuitRequested() const { return quit; }

private:
    Engine::Vec2 FromWindow(float x, float y) const;
    Engine::Vec2 FromNormalised(float x, float y) const;
    // SDL finger ids are large and arbitrary; the engine numbers fingers from 0 like a phone does.
    int FingerNumber(SDL_FingerID id, bool assign);
    void ReleaseFinger(SDL_FingerID id);

    int windowW, windowH, screenW, screenH;
    bool sizeChanged = true;
    bool quit = false;
    std::vector<SDL_FingerID> fingers; // index = engine finger id; 0 marks a free slot
    std::vector<bool> used;
    int pointerFinger = -1;
    bool mouseHeld = false;
};

} // namespace Frontend
