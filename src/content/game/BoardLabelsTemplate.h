#pragma once

#include "engine/core/Scene.h"

namespace Content {

// The letters and numbers along a board's frame, for a frame `frameWidth` squares wide whose flat top
// is `flatWidth` wide: a set for each side on view, each lying on the frame and reading upright from
// its side, letters along the near and far edges and numbers along the left and right.
Engine::SceneObject& BoardLabelsTemplate(Engine::Scene& scene, float flatWidth);

} // namespace Content
