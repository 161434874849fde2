/*
 * Carries one raycast result by value, with plain pointers to what was struck.
 */
#pragma once

#include "engine/util/Math.h"

namespace Engine {

class BoxCollider;
class SceneObject;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    BoxCollider* collider = nullptr;
    SceneObject* object = nullptr;
};

} // namespace Engine
