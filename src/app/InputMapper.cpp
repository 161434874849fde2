#include "app/InputMapper.h"

#include <algorithm>

namespace Frontend {

InputMapper::InputMapper(int ww, int wh, int dw, int dh) : windowW(ww), windowH(wh) {
    frame.screenWidth = dw;
    frame.screenHeight = dh;
    frame.sizeChanged = true;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void InputMapper::SetSizes(int ww, int wh, int dw, int dh) {
    windowW = std::max(ww, 1);
    windowH = std::max(wh, 1);
    if (dw != frame.screenWidth || dh != frame.screenHeight) frame.sizeChanged = true;
    frame.screenWidth = dw;
    frame.screenHeight = dh;
}

void InputMapper::BeginFrame() {
    frame.mouseDown = false;
    frame.mouseUp = false;
    frame.text.clear();
    frame.backspace = false;
    frame.enter = false;
    frame.sizeChanged = false;
    std::erase_if(frame.touches, [](const TouchPoint& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (TouchPoint& t : frame.touches) t.phase = TouchPhase::Stationary;
    for (std::int64_t id : endNextFrame)
        if (TouchPoint* t = Find(id)) t->phase = TouchPhase::Ended;
    endNextFrame.clear();
}

Engine::Vec2 InputMapper::FromWindow(float x, float y) const {
    const float sx = float(frame.screenWidth) / float(std::max(windowW, 1));
    const float sy = float(frame.screenHeight) / float(std::max(windowH, 1));
    return {x * sx, float(frame.screenHeight) - y * sy};
}

Engine::Vec2 InputMapper::FromNormalised(float x, float y) const {
    return {x * float(frame.screenWidth), (1.0f - y) * float(frame.screenHeight)};
}

TouchPoint* InputMapper::Find(std::int64_t fingerId) {
    for (TouchPoint& t : frame.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputMapper::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        frame.quit = true;
        break;
    case SDL_WINDOWEVENT:
        // SIZE_CHANGED comes for every change, also for SDL_SetWindowSize; RESIZED only for the user's.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SDL_Window* w = SDL_GetWindowFromID(e.window.windowID);
            int dw = e.window.data1, dh = e.window.data2;
            if (w) SDL_GL_GetDrawableSize(w, &dw, &dh);
            SetSizes(e.window.data1, e.window.data2, dw, dh);
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            frame.quit = true;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (!pointerIsFinger) frame.mousePosition = FromWindow(float(e.motion.x), float(e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || pointerIsFinger)
            break;
        frame.mousePosition = FromWindow(float(e.button.x), float(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            frame.mouseDown = true;
            frame.mouseHeld = true;
        } else {
            frame.mouseUp = true;
            frame.mouseHeld = false;
        }
        break;
    case SDL_FINGERDOWN: {
        const Engine::Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        if (TouchPoint* t = Find(e.tfinger.fingerId)) {
            t->phase = TouchPhase::Began;
            t->position = p;
        } else {
            frame.touches.push_back({e.tfinger.fingerId, TouchPhase::Began, p});
        }
        if (!pointerIsFinger && !frame.mouseHeld) {
            pointerIsFinger = true;
            pointerFinger = e.tfinger.fingerId;
            frame.mousePosition = p;
            frame.mouseDown = true;
            frame.mouseHeld = true;
        }
        break;
    }
    case SDL_FINGERMOTION: {
        const Engine::Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        if (TouchPoint* t = Find(e.tfinger.fingerId)) {
            // A finger that began this frame stays Began so that the press is not missed.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            t->position = p;
        }
        if (pointerIsFinger && pointerFinger == e.tfinger.fingerId) frame.mousePosition = p;
        break;
    }
    case SDL_FINGERUP: {
        const Engine::Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        if (TouchPoint* t = Find(e.tfinger.fingerId)) {
            // A tap shorter than a frame still shows its Began; it ends in the next frame.
            if (t->phase == TouchPhase::Began)
                endNextFrame.push_back(t->fingerId);
            else
                t->phase = TouchPhase::Ended;
            t->position = p;
        }
        if (pointerIsFinger && pointerFinger == e.tfinger.fingerId) {
            pointerIsFinger = false;
            pointerFinger = -1;
            frame.mousePosition = p;
            frame.mouseUp = true;
            frame.mouseHeld = false;
        }
        break;
    }
    case SDL_TEXTINPUT:
        frame.text += e.text.text;
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) frame.backspace = true;
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) frame.enter = true;
        break;
    default:
        break;
    }
}

} // namespace Frontend
