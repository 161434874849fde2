/*
 * Turns each board style into a config of templates that can create its board and figures in a
 * scene. Board meshes are prepared and measured up front, and the returned template only places
 * them and adds the labels. The full list is built on the first request and then reused.
 */
#include "content/game/BoardConfigs.h"

#include "content/BoardStyles.h"
#include "content/FlatFigures.h"
#include "content/TexturedObject.h"
#include "content/game/BoardLabelsTemplate.h"
#include "content/game/FigureTemplates.h"
#include "content/game/GameMeshes.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace Content {

Engine::Template BoardTemplate(const BoardStyle& style) {
    // Works on a new mesh, so the style's own stays unchanged.
    Engine::MeshPtr mesh = std::make_shared<Engine::Mesh>(MirroredAcrossXY(*style.boardMesh));
    Engine::TexturePtr texture = style.boardTexture;
    const std::string name = style.name + " board";
    // The labels lie on the flat top of the frame: where the playing surface's height reaches beyond
    // the squares.
    float flatEdge = 4.0f;
    // The squares reach 4 units from the centre, so that is the minimum. A surface vertex at x =
    // 4.5 gives a flat width of 0.5, and the labels are then centred at 4.25; with nothing beyond
    // the squares the width is 0.
    for (const Engine::Vertex& v : mesh->vertices)
        if (std::abs(v.position.y) < 1e-4f)
            flatEdge = std::max({flatEdge, std::abs(v.position.x), std::abs(v.position.z)});
    const float flatWidth = flatEdge - 4.0f;
    return [mesh, texture, name, flatWidth](Engine::Scene& scene) -> Engine::SceneObject& {
        Engine::SceneObject& root = CreateTexturedObject(scene, name, mesh, texture);
        BoardLabelsTemplate(scene, flatWidth).SetParent(&root, Engine::Placement::KeepLocal);
        return root;
    };
}

Chess::Config::BoardConfig MakeBoardConfig(const BoardStyle& style) {
    Chess::Config::BoardConfig config;
    config.name = style.name;
    config.boardTemplate = BoardTemplate(style);
    // Starts at 1, so slot 0 keeps its default entry; each other slot is indexed by the figure's
    // numeric value.
    for (int f = 1; f < Chess::FigureCount; ++f) {
        const auto figure = Chess::Figure(f);
        auto& fx = config.figuresFX[std::size_t(f)];
        fx.template3D = Figure3DTemplate(style, figure);
        fx.template2D = Figure2DTemplate(figure);
        fx.sprite2D = FlatFigureTexture(figure);
    }
    return config;
}

const std::vector<Chess::Config::BoardConfig>& BoardConfigs() {
    // The vector is filled completely before anyone can take an element's address, so its growth
    // cannot invalidate pointers.
    static const std::vector<Chess::Config::BoardConfig> configs = [] {
        std::vector<Chess::Config::BoardConfig> all;
        for (const BoardStyle& style : BoardStyles()) all.push_back(MakeBoardConfig(style));
        return all;
    }();
    return configs;
}

} // namespace Content
