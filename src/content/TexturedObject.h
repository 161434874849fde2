#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <string>

namespace Content {

// A new object that draws the mesh with the texture as it is, untinted: boards, tables, flat figures.
Engine::SceneObject& CreateTexturedObject(Engine::Scene& scene, const std::string& name, Engine::MeshPtr mesh,
                                          Engine::TexturePtr texture);

} // namespace Content
