/*
 * Builds the templates that put a figure into a scene, either as a solid mesh with a collider or
 * as a flat textured token. Mesh or texture, colour, name and bounds are worked out when the
 * template is made and captured by value, so it can be run later and repeatedly without the style
 * or figure passed in.
 */
#include "content/game/FigureTemplates.h"

#include "content/BoardStyles.h"
#include "content/FlatFigures.h"
#include "content/MeshTools.h"
#include "content/TexturedObject.h"
#include "content/game/GameMeshes.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"

namespace Content {

namespace {

// The collider is narrower than the figure's widest part so that taps on a neighbour's square near
// the edge still reach the neighbour.
constexpr float bodyWidth = 0.8f;

} // namespace

Engine::Template Figure3DTemplate(const BoardStyle& style, Chess::Figure figure) {
    Engine::MeshPtr mesh = GameFigureMesh(figure);
    const Engine::Rgba colour = FigureColour(style, figure);
    const std::string name = Chess::FigureName(figure) + " 3D";
    Engine::Vec3 low{0.0f}, high{0.0f};
    // With no mesh both corners keep their zero start, which leaves the collider without size.
    if (mesh) MeshTools::Extent(*mesh, low, high);
    const Engine::Bounds b = Engine::Bounds::FromMinMax(low, high);
    return [mesh, colour, name, b](Engine::Scene& scene) -> Engine::SceneObject& {
        Engine::SceneObject& root = scene.CreateObject(name);
        root.SetLayer(Layers::Tiles);
        auto& renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer.mesh = mesh;
        renderer.color = colour;
        auto& collider = root.AddComponent<Engine::BoxCollider>();
        collider.center = b.center;
        // Only x and z shrink: bounds 1.0 wide and 1.2 high give a collider 0.8 wide and still 1.2
        // high.
        collider.size = b.Size() * Engine::Vec3(bodyWidth, 1.0f, bodyWidth);
        return root;
    };
}

Engine::Template Figure2DTemplate(Chess::Figure figure) {
    Engine::MeshPtr mesh = GameFlatFigureMesh();
    Engine::TexturePtr texture = FlatFigureTexture(figure);
    const std::string name = Chess::FigureName(figure) + " 2D";
    return [mesh, texture, name](Engine::Scene& scene) -> Engine::SceneObject& {
        Engine::SceneObject& root = CreateTexturedObject(scene, name, mesh, texture);
        return root;
    };
}

} // namespace Content
