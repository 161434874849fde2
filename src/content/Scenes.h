#pragma once

#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace Content {

// Registers every scene of the game with a runtime, under the names SceneNames lists.
void RegisterScenes(Engine::Runtime& runtime);
// The names RegisterScenes provides, in the order --help lists them.
std::vector<std::string> SceneNames();
// The scene the game opens with.
std::string DefaultSceneName();

} // namespace Content
