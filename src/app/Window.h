#pragma once

#include "app/Gl.h"

#include <SDL.h>

#include <string>

namespace Frontend {

// The SDL window with its OpenGL context (Platform::GlContext says which). Owns SDL's video subsystem for its
// lifetime.
class Window {
public:
    // Throws std::runtime_error with SDL's reason when the window or the context cannot be made,
    // and, with needsDisplay, when there is no display to show it on.
    Window(const std::string& title, int width, int height, bool visible = true, bool needsDisplay = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window; }
    // Size in window coordinates (what SDL events use) and in framebuffer pixels (what GL draws).
    void Size(int& w, int& h) const;
    void DrawableSize(int& w, int& h) const;
    void Resize(int w, int h);
    void Swap();
    // False when the system cannot wait for the display (then the caller paces itself).
    bool SetVsync(bool on);

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace Frontend
