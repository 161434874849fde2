#include "content/game/BoardConfigs.h"

#include "content/BoardStyles.h"
#include "content/FlatFigures.h"
#include "content/game/FigureTemplates.h"
#include "content/game/GameMeshes.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

Engine::Template BoardTemplate(const BoardStyle& style) {
    Engine::MeshPtr mesh = std::make_shared<Engine::Mesh>(MirroredAcrossXY(*style.boardMesh));
    Engine::TexturePtr texture = style.boardTexture;
    const std::string name = style.name + " board";
    return [mesh, texture, name](Engine::Scene& scene) -> Engine::SceneObject& {
        Engine::SceneObject& root = scene.CreateObject(name);
        auto& renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer.mesh = mesh;
        renderer.texture = texture;
        renderer.color = {1, 1, 1, 1};
        return root;
    };
}

Chess::Config::BoardConfig MakeBoardConfig(const BoardStyle& style) {
    Chess::Config::BoardConfig config;
    config.name = style.name;
    config.boardTemplate = BoardTemplate(style);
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
    static const std::vector<Chess::Config::BoardConfig> configs = [] {
        std::vector<Chess::Config::BoardConfig> all;
        for (const BoardStyle& style : BoardStyles()) all.push_back(MakeBoardConfig(style));
        return all;
    }();
    return configs;
}

} // namespace Content
