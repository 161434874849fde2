/*
 * Checks that the board's many models share their meshes and pictures, and that each style's
 * records are complete and in order. The first test starts a game in each style and collects the
 * addresses of what the renderers use, so equal copies would count as different. The second
 * creates the templates in a runtime of its own, with no game around them.
 */
#include "support/BoardScene.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class BoardStyleSharing : public BoardScene {};

// 64 tiles hold 768 figure holders with 1,536 models between them; they must draw from a handful of
// shared meshes and pictures, not from a copy each.
TEST_F(BoardStyleSharing, EveryStyleBuildsItsBoardFromThirteenMeshesAndTwelvePictures) {
    // Gathered across the styles: separate meshes for each style would bring this to as many as 4
    // * 13 = 52.
    std::set<const Engine::Mesh*> figureMeshesOfAllStyles;
    for (int style = 0; style < 4; ++style) {
        SCOPED_TRACE(Content::BoardConfigs()[std::size_t(style)].name);
        StartTwoPlayers(style);
        int holders = 0, models = 0;
        std::set<const Engine::Mesh*> meshes;
        std::set<const Engine::Texture*> textures;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const TileVisual& tile = *(*Visuals())(x, y);
                // Index 0 is the empty figure and has no holder. The other 12 on 64 tiles make 768
                // holders, and two models in each make 1,536.
                for (int f = 1; f < Chess::FigureCount; ++f) {
                    ++holders;
                    const auto [model3D, model2D] = tile.figureModes[std::size_t(f)];
                    for (Engine::SceneObject* model : {model3D, model2D}) {
                        ++models;
                        const auto* renderer = model->GetComponent<Engine::MeshRenderer>();
                        ASSERT_NE(renderer, nullptr);
                        ASSERT_NE(renderer->mesh, nullptr);
                        meshes.insert(renderer->mesh.get());
                        // Models without a picture are skipped, or a null pointer would count as
                        // one more texture.
                        if (renderer->texture) textures.insert(renderer->texture.get());
                    }
                }
            }
        EXPECT_EQ(holders, 768);
        EXPECT_EQ(models, 1536);
        EXPECT_EQ(meshes.size(), 13u) << "a mesh per figure and one flat token";
        EXPECT_EQ(textures.size(), 12u) << "a picture per flat figure";
        figureMeshesOfAllStyles.insert(meshes.begin(), meshes.end());

        // Every renderer of the scene, hidden ones too, draws one of a few meshes: the figures', the
        // board's and the table's.
        std::set<const Engine::Mesh*> all;
        // The argument includes inactive objects, which matters because nearly all the figure
        // models are hidden at any time. The 15 are the 13 figure meshes, the board's and the
        // table's.
        for (const auto* renderer : runtime.GetScene().FindComponents<Engine::MeshRenderer>(true))
            all.insert(renderer->mesh.get());
        EXPECT_EQ(all.size(), 15u);
    }
    EXPECT_EQ(figureMeshesOfAllStyles.size(), 13u) << "the styles differ in colour only";
}

TEST_F(BoardStyleSharing, EachRecordHoldsBothModelsOfItsFigure) {
    Engine::Headless scratch;
    for (const Chess::Config::BoardConfig& config : Content::BoardConfigs()) {
        SCOPED_TRACE(config.name);
        EXPECT_FALSE(config.figuresFX[0].template3D);
        for (int f = 1; f < Chess::FigureCount; ++f) {
            const auto& fx = config.figuresFX[std::size_t(f)];
            const std::string name = Chess::FigureName(Chess::Figure(f));
            EXPECT_EQ(scratch.GetScene().Instantiate(fx.template3D).Name(), name + " 3D");
            EXPECT_EQ(scratch.GetScene().Instantiate(fx.template2D).Name(), name + " 2D");
            EXPECT_NE(fx.sprite2D, nullptr);
        }
        // The loop takes both the record and the name from the same index. These fixed numbers
        // also catch a change in the order of the figures themselves.
        EXPECT_EQ(scratch.GetScene().Instantiate(config.figuresFX[5].template3D).Name(), "QueenWhite 3D");
        EXPECT_EQ(scratch.GetScene().Instantiate(config.figuresFX[11].template3D).Name(), "QueenBlack 3D");
    }
    std::vector<std::string> names;
    for (const auto& config : Content::BoardConfigs()) names.push_back(config.name);
    // The order counts, because a game picks its style by its index in this list.
    EXPECT_EQ(names, (std::vector<std::string>{"Marble", "Normal", "Tiled", "Wood"}));
}

} // namespace
