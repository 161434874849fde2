/*
 * Static forwards that look up the current runtime on each call, so each throws std::logic_error
 * when there is none.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"

namespace Engine {

void SceneManager::LoadScene(const std::string& name) {
    Runtime::Current().LoadScene(name);
}
const std::string& SceneManager::ActiveSceneName() {
    return Runtime::Current().ActiveSceneName();
}
Event<const std::string&>& SceneManager::SceneLoaded() {
    return Runtime::Current().SceneLoaded();
}

} // namespace Engine
