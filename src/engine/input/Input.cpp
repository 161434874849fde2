/*
 * Passes static calls on to the input of the current runtime, which is looked up on each call;
 * nothing is kept here, so a runtime must be current.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace Engine {

int Input::TouchCount() {
    return Runtime::Current().Input().TouchCount();
}
// Returned by value, so the caller's touch does not change with later frames.
Touch Input::GetTouch(int index) {
    return Runtime::Current().Input().GetTouch(index);
}
bool Input::GetMouseButtonDown(int button) {
    return Runtime::Current().Input().GetMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
    return Runtime::Current().Input().GetMouseButton(button);
}
bool Input::GetMouseButtonUp(int button) {
    return Runtime::Current().Input().GetMouseButtonUp(button);
}
Vec2 Input::MousePosition() {
    return Runtime::Current().Input().MousePosition();
}
std::string Input::InputString() {
    return Runtime::Current().Input().InputString();
}

} // namespace Engine
