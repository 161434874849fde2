#pragma once

#include <functional>

namespace Engine {

class Scene;
class SceneObject;

// An object template builds a fresh object tree in the scene and returns its root. Instantiate
// runs it and only then wakes the new behaviours, so the builder can wire fields before Awake.
using Template = std::function<SceneObject&(Scene&)>;

} // namespace Engine
