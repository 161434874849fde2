/*
 * Reads the size from the current runtime on each call and keeps no copy.
 */
#include "engine/render/Screen.h"

#include "engine/core/Runtime.h"

namespace Engine {

int Screen::Width() {
    return Runtime::Current().ScreenSize().x;
}
int Screen::Height() {
    return Runtime::Current().ScreenSize().y;
}
Vec2i Screen::Size() {
    return Runtime::Current().ScreenSize();
}

} // namespace Engine
