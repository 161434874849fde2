#pragma once

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

class Scene;

// Raycasts against the box colliders of the scene. A collider takes part when it is enabled, its
// object is active in the hierarchy and the object's layer is in the mask.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance, on the current runtime's scene.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             std::uint32_t layerMask = AllLayers);
    static std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance = Infinity,
                                             std::uint32_t layerMask = AllLayers);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              std::uint32_t layerMask = AllLayers);
    static std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray,
                                              float maxDistance = Infinity,
                                              std::uint32_t layerMask = AllLayers);

    static constexpr std::uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

} // namespace Engine
