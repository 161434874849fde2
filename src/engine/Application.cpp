/*
 * Forwards quitting to the current Runtime, so no quit flag lives here.
 */
#include "engine/Application.h"

#include "engine/Runtime.h"

namespace Engine {

void Application::Quit() {
    Runtime::Current().RequestQuit();
}
bool Application::IsQuitRequested() {
    return Runtime::Current().IsQuitRequested();
}

} // namespace Engine
