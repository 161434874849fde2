/*
 * Casts a ray against the box colliders of a scene, for either the nearest hit or a list of hits.
 * Both queries run one shared loop that filters the colliders, and differ in the callback that
 * receives each hit. The overloads without a scene take the current runtime's and pass on to the
 * others.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>

namespace Engine {

namespace {

// Reports hits in the order FindComponents gives, not by distance, so the callers have to compare
// or sort.
template <typename OnHit>
void CastAgainstColliders(const Scene& scene, const Ray& ray, float maxDistance, std::uint32_t layerMask,
                          OnHit onHit) {
    // FindComponents already leaves out inactive objects.
    for (BoxCollider* collider : scene.FindComponents<BoxCollider>()) {
        if (!collider->IsEnabled() || collider->Object().IsDestroyed()) continue;
        // LayerBit is 0 for a layer outside 0..31, so such an object is skipped even with
        // AllLayers. Layer 3 gives bit 8 and needs that bit in the mask.
        if ((Physics::LayerBit(collider->Object().Layer()) & layerMask) == 0) continue;
        if (auto hit = collider->Intersect(ray, maxDistance))
            onHit(RaycastHit{hit->point, hit->normal, hit->distance, collider, &collider->Object()});
    }
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return Raycast(Runtime::Current().GetScene(), ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    // Strictly nearer, so of two boxes at the same distance the earlier one in the hierarchy wins.
    CastAgainstColliders(scene, ray, maxDistance, layerMask, [&](const RaycastHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return RaycastAll(Runtime::Current().GetScene(), ray, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance,
                                            std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    CastAgainstColliders(scene, ray, maxDistance, layerMask,
                         [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Stable, so hits at equal distance keep hierarchy order and the first element is the hit
    // Raycast would return.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace Engine
