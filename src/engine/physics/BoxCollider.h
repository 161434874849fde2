#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/util/Math.h"

#include <optional>

namespace Engine {

// A box in its object's local space (so it turns and scales with the object) that raycasts can
// hit. It sits on its object's layer. Disabled colliders and inactive objects are not hit. Plain
// data for the raycasts: it has no lifecycle callbacks, only its own enabled flag.
class BoxCollider : public Component {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    // Enabled, and its object active in the hierarchy and not being destroyed.
    bool IsActiveAndEnabled() const;

    struct Hit {
        float distance;
        Vec3 point;
        Vec3 normal; // world space, facing the ray
    };

    // The entry point of the ray into the box, if it enters within maxDistance. A ray that starts
    // inside the box does not hit it: a click should reach what lies beyond the box it starts in.
    std::optional<Hit> Intersect(const Ray& ray, float maxDistance) const;

    // The box's axis-aligned bounds in world space.
    Bounds WorldBounds() const;

private:
    bool enabled = true;
};

} // namespace Engine
