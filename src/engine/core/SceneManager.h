#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Engine {

// Scene loading on the current runtime, for behaviours.
class SceneManager {
public:
    // Takes effect at the start of the next frame; throws std::invalid_argument for a name no
    // builder was registered under.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
    // Raised with the scene's name once it is built and its behaviours are awake.
    static Event<const std::string&>& SceneLoaded();
};

} // namespace Engine
