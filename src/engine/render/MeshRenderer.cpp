/*
 * Gives the front end the renderers to draw and the boxes around their meshes. The local box comes
 * from a scan of the vertices that is kept until the mesh changes, while the world box follows the
 * object's matrix on each call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ShownRecord.h"

#include <algorithm>

namespace Engine {

bool MeshRenderer::IsActiveAndEnabled() const {
    return enabled && Object().IsActiveInHierarchy() && !Object().IsDestroyed();
}

Bounds MeshRenderer::LocalBounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    // Compares pointers, so assigning another mesh to the public field is enough to cause a new
    // scan.
    if (boundsOf != mesh) {
        Vec3 lo = mesh->vertices.front().position, hi = lo;
        for (const Vertex& v : mesh->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        localBounds = Bounds::FromMinMax(lo, hi);
        boundsOf = mesh;
    }
    return localBounds;
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().WorldMatrix());
}

void MeshRenderer::RecordShown(ShownRecord& record) const {
    record.Add(enabled);
    // Records which mesh is used by its address, not its contents.
    record.Add(mesh.get());
    record.Add(texture.get());
    record.Add(color);
}

std::vector<MeshRenderer*> MeshRenderer::Visible(const Scene& scene) {
    std::vector<MeshRenderer*> renderers = scene.FindComponents<MeshRenderer>();
    std::erase_if(renderers, [](const MeshRenderer* r) { return !r->mesh || !r->IsActiveAndEnabled(); });
    return renderers;
}

} // namespace Engine
