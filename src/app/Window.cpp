/*
 * Starts SDL's video and event subsystems, opens a window with a GL context and passes size, swap
 * and vsync calls on to SDL. The constructor's order matters: the context attributes must be set
 * before the window and context that use them are created. A constructor that throws gets no
 * destructor call, so its failures after SDL has started shut the subsystems down themselves.
 */
#include "app/Window.h"

#include "app/Platform.h"

#include <stdexcept>
#include <string_view>

namespace Frontend {

Window::Window(const std::string& title, int width, int height, bool visible, bool needsDisplay) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    // Without a display SDL falls back to a driver that draws nowhere: the game would run unseen and
    // never end. Say so instead, unless that driver was asked for on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The null test comes first because a string_view must not be built from a null pointer.
    const bool drawsNowhere =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (needsDisplay && drawsNowhere && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
    }
    const Platform::GlContextKind& kind = Platform::GlContext();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth and colour sizes are minimums; the system may give more bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    // Multisampling smooths the cell edges; a system without it still gets a window, without it.
    for (int samples : {4, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags);
        if (!window) continue;
        context = SDL_GL_CreateContext(window);
        if (context) break;
        // The sample count is part of the window's pixel format, so the next try needs a new
        // window, not just a new context. Clearing the pointer also lets the check after the loop
        // see the failure.
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!window || !context) {
        // Copied before the subsystems shut down, since SDL owns the error text and may change it.
        // It tells why the last try failed.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("cannot open a window with ") + kind.name + ": " + reason);
    }
    SDL_GL_MakeCurrent(window, context);
}

Window::~Window() {
    // The context goes before its window, and both before the subsystem that made them.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Size(int& w, int& h) const {
    SDL_GetWindowSize(window, &w, &h);
}

void Window::DrawableSize(int& w, int& h) const {
    // Can exceed Size on a high-density display: an 800 x 600 window at scale 2 has 1600 x 1200
    // pixels to draw.
    SDL_GL_GetDrawableSize(window, &w, &h);
}

void Window::Resize(int w, int h) {
    SDL_SetWindowSize(window, w, h);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
}

bool Window::SetVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

} // namespace Frontend
