/*
 * Forwards quit requests to the current runtime; Current throws when none is running.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace Engine {

void Application::Quit() {
    Runtime::Current().RequestQuit();
}
bool Application::IsQuitRequested() {
    return Runtime::Current().IsQuitRequested();
}

} // namespace Engine
