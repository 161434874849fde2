#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/util/Math.h"

#include <vector>

namespace Engine {

class Scene;

// Draws a shared mesh at its object's world matrix, tinted by `color` and, when set, textured.
// Plain data for the front end: it has no lifecycle callbacks, only its own enabled flag.
class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    TexturePtr texture; // optional
    Rgba color{};

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    // Enabled, and its object active in the hierarchy and not being destroyed.
    bool IsActiveAndEnabled() const;

    // The mesh's vertices' box in the object's local space; empty (zero size at the origin)
    // without a mesh.
    Bounds LocalBounds() const;
    // The axis-aligned box around the local bounds after the world matrix.
    Bounds WorldBounds() const;

    // Active and enabled renderers with a mesh, in hierarchy order: what a front end draws.
    static std::vector<MeshRenderer*> Visible(const Scene& scene);

    void RecordShown(ShownRecord& record) const override;

private:
    bool enabled = true;
    // Cached per mesh: the board's meshes are shared and asked for often. Holding the mesh keeps
    // its address from being reused by a new mesh while the cache names it.
    mutable MeshPtr boundsOf;
    mutable Bounds localBounds{};
};

} // namespace Engine
