/*
 * Queues raw input events and turns them into a steady picture of one frame. The event methods
 * only append to the queue; BeginFrame ages the touches, clears what lasts a single frame and then
 * applies the queue in order. Apply answers false for an event that must wait, which goes back
 * into the queue for the next frame. The getters read the result, which holds until the next
 * BeginFrame.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
// Guards the button arrays: events for other buttons are dropped and queries about them answer
// false.
bool ValidButton(int button) {
    return button >= 0 && button < InputState::MouseButtons;
}
} // namespace

void InputState::MouseMove(Vec2 position) {
    queued.push_back({Kind::MouseMove, 0, position, {}});
}
void InputState::MouseDown(int button, Vec2 position) {
    queued.push_back({Kind::MouseDown, button, position, {}});
}
void InputState::MouseUp(int button, Vec2 position) {
    queued.push_back({Kind::MouseUp, button, position, {}});
}
void InputState::TouchDown(int fingerId, Vec2 position) {
    queued.push_back({Kind::TouchDown, fingerId, position, {}});
}
void InputState::TouchMove(int fingerId, Vec2 position) {
    queued.push_back({Kind::TouchMove, fingerId, position, {}});
}
void InputState::TouchUp(int fingerId, Vec2 position) {
    queued.push_back({Kind::TouchUp, fingerId, position, {}});
}
void InputState::TouchCancel(int fingerId) {
    queued.push_back({Kind::TouchCancel, fingerId, Vec2(0.0f), {}});
}
void InputState::TypeText(const std::string& typed) {
    if (!typed.empty()) queued.push_back({Kind::Text, 0, Vec2(0.0f), typed});
}

// The pointer goes into the touch list, so adding or erasing a touch invalidates it.
Touch* InputState::FindTouch(int fingerId) {
    for (Touch& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    // Lifted touches were visible for the frame in which they ended. They must go before the loop
    // below, which would turn them back into stationary ones.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
    // The held flags are not reset, since a button stays held across frames until its release.
    down.fill(false);
    up.fill(false);
    text.clear();

    // An event that cannot be shown in this frame (a release right after its press) waits, and so
    // does everything after it on the same finger or button, to keep their order.
    std::vector<Event> later;
    // The bool keeps finger 0 apart from button 0. If button 0 goes down, up and down within one
    // frame, this frame shows the first press, the next the release and the third the second
    // press.
    std::vector<std::pair<bool, int>> heldBack;
    for (const Event& e : queued) {
        const bool isTouch = e.kind == Kind::TouchDown || e.kind == Kind::TouchMove ||
                             e.kind == Kind::TouchUp || e.kind == Kind::TouchCancel;
        const bool isButton = e.kind == Kind::MouseDown || e.kind == Kind::MouseUp;
        const std::pair<bool, int> key{isTouch, e.key};
        const bool keyed = isTouch || isButton;
        if (keyed && std::find(heldBack.begin(), heldBack.end(), key) != heldBack.end()) {
            later.push_back(e);
            continue;
        }
        if (!Apply(e)) {
            later.push_back(e);
            if (keyed) heldBack.push_back(key);
        }
    }
    queued.swap(later);
}

// True means the event is done with, even if it was ignored; false leaves it for a later frame.
bool InputState::Apply(const Event& e) {
    switch (e.kind) {
    case Kind::MouseMove:
        mousePosition = e.position;
        return true;
    case Kind::MouseDown:
        if (!ValidButton(e.key)) return true;
        // A press after a release in the same frame waits, so a button is never both down and up
        // in one frame.
        if (up[std::size_t(e.key)]) return false;
        mousePosition = e.position;
        // A repeated press of a held button moves the pointer but reports no new press.
        if (held[std::size_t(e.key)]) return true;
        down[std::size_t(e.key)] = held[std::size_t(e.key)] = true;
        return true;
    case Kind::MouseUp:
        if (!ValidButton(e.key)) return true;
        // The release waits for the next frame, so even the quickest click is seen as held for one
        // frame.
        if (down[std::size_t(e.key)]) return false;
        mousePosition = e.position;
        if (!held[std::size_t(e.key)]) return true;
        held[std::size_t(e.key)] = false;
        up[std::size_t(e.key)] = true;
        return true;
    case Kind::TouchDown: {
        // A second press of a finger that is still down is dropped, leaving its touch as it was.
        Touch* t = FindTouch(e.key);
        if (!t) {
            touches.push_back({e.key, TouchPhase::Began, e.position, Vec2(0.0f)});
            return true;
        }
        // The same finger again after it lifted in this frame: a new touch for the next frame.
        return t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
    }
    case Kind::TouchMove: {
        Touch* t = FindTouch(e.key);
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
        // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // A touch that began in this frame keeps Began even when it moves, so its start is not
        // lost.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        return true;
    }
    case Kind::TouchUp:
    case Kind::TouchCancel: {
        Touch* t = FindTouch(e.key);
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
        // As with buttons, the end waits until Began has been shown for a frame.
        if (t->phase == TouchPhase::Began) return false;
        if (e.kind == Kind::TouchUp) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Ended;
        } else {
            // A cancel brings no position of its own, so the touch stays where it was last seen.
            t->phase = TouchPhase::Canceled;
        }
        return true;
    }
    case Kind::Text:
        text += e.text;
        return true;
    }
    return true;
}

const Touch& InputState::GetTouch(int index) const {
    // Checked while still signed, since a negative index would become a huge one in the cast
    // below.
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(TouchCount()));
    return touches[std::size_t(index)];
}

bool InputState::GetMouseButtonDown(int button) const {
    return ValidButton(button) && down[std::size_t(button)];
}

bool InputState::GetMouseButton(int button) const {
    return ValidButton(button) && held[std::size_t(button)];
}

bool InputState::GetMouseButtonUp(int button) const {
    return ValidButton(button) && up[std::size_t(button)];
}

} // namespace Engine
