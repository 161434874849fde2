/*
 * Puts a MeshRenderer on a new scene object and returns the object, so that callers can attach
 * children to it.
 */
#include "content/TexturedObject.h"

#include "engine/render/MeshRenderer.h"

#include <utility>

namespace Content {

Engine::SceneObject& CreateTexturedObject(Engine::Scene& scene, const std::string& name, Engine::MeshPtr mesh,
                                          Engine::TexturePtr texture) {
    Engine::SceneObject& object = scene.CreateObject(name);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    // The pointers were passed by value, so moving them leaves the caller's own intact.
    renderer.mesh = std::move(mesh);
    renderer.texture = std::move(texture);
    renderer.color = {1, 1, 1, 1};
    return object;
}

} // namespace Content
