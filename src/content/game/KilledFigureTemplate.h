#pragma once

#include "engine/core/Scene.h"

namespace Content {

// One slot of a captured-figure row: the KilledFigureVisual and the anchor of its models.
Engine::SceneObject& KilledFigureTemplate(Engine::Scene& scene);

} // namespace Content
