#pragma once

#include "engine/input/Touch.h"
#include "engine/util/Math.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

// Input as the front end reports it (events between frames) and as behaviours read it (the state
// of this frame). A press and a release that arrive before one frame are seen in two frames, so a
// quick tap is never lost. Pixels, origin at the bottom left.
class InputState {
public:
    static constexpr int MouseButtons = 3;

    // Called by the front end (or the headless runtime) between frames.
    void MouseMove(Vec2 position);
    void MouseDown(int button, Vec2 position);
    void MouseUp(int button, Vec2 position);
    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void TouchCancel(int fingerId);
    void TypeText(const std::string& text);

    // Turns the events that arrived since the last frame into this frame's state.
    void BeginFrame();

    int TouchCount() const { return int(touches.size()); }
    // std::out_of_range outside 0..TouchCount()-1.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches; }
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 MousePosition() const { return mousePosition; }
    // Text typed in this frame.
    const std::string& InputString() const { return text; }

private:
    enum class Kind { MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, TouchCancel, Text };
    struct Event {
        Kind kind;
        int key; // the finger or the button
        Vec2 position;
        std::string text;
    };
    bool Apply(const Event& e);
    Touch* FindTouch(int fingerId);

    std::vector<Event> queued;
    std::vector<Touch> touches;
    std::array<bool, MouseButtons> down{}, held{}, up{};
    Vec2 mousePosition{0.0f};
    std::string text;
};

} // namespace Engine
