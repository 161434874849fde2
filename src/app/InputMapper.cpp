/*
 * Turns SDL window, mouse, finger and key events into calls on an engine input sink. Handle is the
 * entry point: it converts a position using the current sizes, swaps an SDL finger id for a small
 * number and forwards the event. The mouse and one finger share a single pointer, and
 * pointerFinger and mouseHeld stop one from cutting into the other's press. Quit requests and size
 * changes wait as flags for the caller to read.
 */
#include "app/InputMapper.h"

#include <algorithm>

namespace Frontend {

InputMapper::InputMapper(int ww, int wh, int dw, int dh)
    : windowW(ww), windowH(wh), screenW(dw), screenH(dh) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void InputMapper::SetSizes(int ww, int wh, int dw, int dh) {
    windowW = std::max(ww, 1);
    windowH = std::max(wh, 1);
    // Must run before the new sizes are stored. Only the drawable counts here, and the flag starts
    // true, so the first TakeSizeChange reports a change without any event.
    if (dw != screenW || dh != screenH) sizeChanged = true;
    screenW = dw;
    screenH = dh;
}

bool InputMapper::TakeSizeChange() {
    const bool changed = sizeChanged;
    sizeChanged = false;
    return changed;
}

// Scales before flipping, as y arrives in window units: with an 800x600 window on a 1600x1200
// drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Engine::Vec2 InputMapper::FromWindow(float x, float y) const {
    const float sx = float(screenW) / float(std::max(windowW, 1));
    const float sy = float(screenH) / float(std::max(windowH, 1));
    return {x * sx, float(screenH) - y * sy};
}

Engine::Vec2 InputMapper::FromNormalised(float x, float y) const {
    return {x * float(screenW), (1.0f - y) * float(screenH)};
}

// Gives a new id the lowest free slot. With fingers 0 and 1 down, lifting 0 and touching again
// yields 0, while the other finger stays 1. An unknown id without assign yields -1.
int InputMapper::FingerNumber(SDL_FingerID id, bool assign) {
    for (std::size_t i = 0; i < fingers.size(); ++i)
        if (used[i] && fingers[i] == id) return int(i);
    if (!assign) return -1;
    for (std::size_t i = 0; i < fingers.size(); ++i)
        if (!used[i]) {
            fingers[i] = id;
            used[i] = true;
            return int(i);
        }
    fingers.push_back(id);
    used.push_back(true);
    return int(fingers.size() - 1);
}

// The old id stays in its slot, so lookups must test used as well. Erasing the slot instead would
// renumber the fingers after it.
void InputMapper::ReleaseFinger(SDL_FingerID id) {
    for (std::size_t i = 0; i < fingers.size(); ++i)
        if (used[i] && fingers[i] == id) used[i] = false;
}

void InputMapper::Handle(const SDL_Event& e, Engine::InputState& sink) {
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_WINDOWEVENT:
        // SIZE_CHANGED comes for every change, also for SDL_SetWindowSize; RESIZED only for the user's.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int dw = e.window.data1, dh = e.window.data2;
            // The event holds window units, which can be fewer than the drawable's pixels. If the
            // window is not found, the two sizes are taken as equal.
            if (SDL_Window* w = SDL_GetWindowFromID(e.window.windowID)) SDL_GL_GetDrawableSize(w, &dw, &dh);
            SetSizes(e.window.data1, e.window.data2, dw, dh);
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            quit = true;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || pointerFinger >= 0) break;
        sink.MouseMove(FromWindow(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || pointerFinger >= 0) break;
        // SDL numbers left, middle, right from 1; the engine from 0 with right as 1.
        int button = -1;
        if (e.button.button == SDL_BUTTON_LEFT) button = 0;
        if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
        if (e.button.button == SDL_BUTTON_MIDDLE) button = 2;
        if (button < 0) break;
        const Engine::Vec2 p = FromWindow(float(e.button.x), float(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            sink.MouseDown(button, p);
            if (button == 0) mouseHeld = true;
        } else {
            sink.MouseUp(button, p);
            if (button == 0) mouseHeld = false;
        }
        break;
    }
    case SDL_FINGERDOWN: {
        const Engine::Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        const int n = FingerNumber(e.tfinger.fingerId, true);
        sink.TouchDown(n, p);
        // A held left button keeps the pointer, so the sink gets no second press of button 0. A
        // finger refused here stays touch-only until it lifts.
        if (pointerFinger < 0 && !mouseHeld) {
            pointerFinger = n;
            sink.MouseDown(0, p);
        }
        break;
    }
    case SDL_FINGERMOTION: {
        const int n = FingerNumber(e.tfinger.fingerId, false);
        if (n < 0) break;
        const Engine::Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        sink.TouchMove(n, p);
        if (n == pointerFinger) sink.MouseMove(p);
        break;
    }
    case SDL_FINGERUP: {
        const int n = FingerNumber(e.tfinger.fingerId, false);
        if (n < 0) break;
        const Engine::Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        sink.TouchUp(n, p);
        // Comes after the lookup of n, because a released id can no longer be found.
        ReleaseFinger(e.tfinger.fingerId);
        if (n == pointerFinger) {
            pointerFinger = -1;
            sink.MouseUp(0, p);
        }
        break;
    }
    case SDL_TEXTINPUT:
        sink.TypeText(e.text.text);
        break;
    case SDL_KEYDOWN:
        // Typed control characters reach text fields the way a phone keyboard sends them.
        if (e.key.keysym.sym == SDLK_BACKSPACE) sink.TypeText("\b");
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) sink.TypeText("\n");
        break;
    default:
        break;
    }
}

} // namespace Frontend
