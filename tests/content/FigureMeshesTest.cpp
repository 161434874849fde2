#include "MeshChecks.h"

#include "content/FigureMeshes.h"
#include "content/MeshTools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Chess::Figure;
using Content::MeshTools::Extent;

struct Kind {
    Figure figure;
    float height; // the top of the figure
};

const Kind kinds[] = {
    {Figure::PawnWhite, 0.92f},   {Figure::CastleWhite, 1.08f}, {Figure::HorseWhite, 1.42f},
    {Figure::BishopWhite, 1.52f}, {Figure::QueenWhite, 1.74f},  {Figure::KingWhite, 1.90f},
};

class EveryFigure : public ::testing::TestWithParam<int> {};

TEST_P(EveryFigure, IsAClosedWellFormedSolidStandingOnItsSquare) {
    auto figure = Figure(GetParam());
    auto mesh = Content::FigureMesh(figure);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(ContentTests::WellFormed(*mesh));
    EXPECT_TRUE(ContentTests::Closed(*mesh));
    EXPECT_GT(Content::MeshTools::SignedVolume(*mesh), 0.01f);
    EXPECT_GT(ContentTests::NormalsAgreeWithWinding(*mesh), 0.98f);

    Engine::Vec3 low, high;
    Extent(*mesh, low, high);
    EXPECT_NEAR(low.y, 0.0f, 1e-5f) << "stands on y = 0";
    // Within its square, with room to spare next to a neighbour.
    for (float c : {low.x, low.z, high.x, high.z}) EXPECT_LT(std::abs(c), 0.45f);
    // Centred: the base is round, so the widths either side of the axis match.
    EXPECT_NEAR(high.x + low.x, 0.0f, 0.15f);
}

TEST_P(EveryFigure, CoarserVersionsKeepItsShapeWithFewerTrianglesTheSmallerTheyShow) {
    auto mesh = Content::FigureMesh(Figure(GetParam()));
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->closed) << "the renderer may skip the faces turned away";
    ASSERT_FALSE(mesh->coarser.empty());
    Engine::Vec3 low, high;
    Extent(*mesh, low, high);
    const float volume = Content::MeshTools::SignedVolume(*mesh);
    // Fewest pixels first, each with fewer triangles than the next finer one.
    std::size_t finer = mesh->indices.size();
    float fewerPixels = 1e9f;
    for (auto level = mesh->coarser.rbegin(); level != mesh->coarser.rend(); ++level) {
        SCOPED_TRACE(level->maxPixels);
        ASSERT_NE(level->mesh, nullptr);
        const Engine::Mesh& coarse = *level->mesh;
        EXPECT_TRUE(coarse.closed);
        EXPECT_TRUE(ContentTests::WellFormed(coarse));
        EXPECT_TRUE(ContentTests::Closed(coarse));
        EXPECT_GT(ContentTests::NormalsAgreeWithWinding(coarse), 0.98f);
        EXPECT_LT(coarse.indices.size(), finer);
        EXPECT_LT(level->maxPixels, fewerPixels);
        EXPECT_GT(level->maxPixels, 10.0f);
        finer = coarse.indices.size();
        fewerPixels = level->maxPixels;
        // The same figure, turned the same way: its box and its bulk barely move.
        Engine::Vec3 cLow, cHigh;
        Extent(coarse, cLow, cHigh);
        EXPECT_LT(glm::length(cLow - low), 0.03f);
        EXPECT_LT(glm::length(cHigh - high), 0.03f);
        EXPECT_NEAR(Content::MeshTools::SignedVolume(coarse), volume,
                    0.06f * volume); // a 12-sided round holds 95 %
        EXPECT_TRUE(coarse.coarser.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, EveryFigure, ::testing::Range(1, 13),
                         [](const auto& info) { return Chess::FigureName(Figure(info.param)); });

TEST(FigureMeshes, HeightsRiseFromPawnToKingAsInATournamentSet) {
    float previous = 0.0f;
    for (auto& kind : kinds) {
        Engine::Vec3 low, high;
        Extent(*Content::FigureMesh(kind.figure), low, high);
        EXPECT_NEAR(high.y, kind.height, 0.02f) << Chess::FigureName(kind.figure);
        EXPECT_GT(high.y, previous) << Chess::FigureName(kind.figure);
        previous = high.y;
    }
}

TEST(FigureMeshes, TheThirtyTwoFiguresOfAGameTogetherStayWithinAPhonesTriangleBudget) {
    std::size_t triangles = 0;
    for (auto& [figure, count] : {std::pair{Figure::PawnWhite, 8},
                                  {Figure::HorseWhite, 2},
                                  {Figure::BishopWhite, 2},
                                  {Figure::CastleWhite, 2},
                                  {Figure::QueenWhite, 1},
                                  {Figure::KingWhite, 1}})
        triangles += 2 * std::size_t(count) * Content::FigureMesh(figure)->indices.size() / 3;
    EXPECT_LT(triangles, 95000u) << "with the board, the whole set is drawn in under 100,000 triangles";
}

TEST(FigureMeshes, EmptyHasNoMeshAndBothColoursShareTheirShape) {
    for (int value : {0, 13, -1, 99}) {
        EXPECT_EQ(Content::FigureMesh(Figure(value)), nullptr) << value;
        EXPECT_TRUE(Content::BuildFigureMesh(Figure(value)).vertices.empty()) << value;
    }
    for (auto& kind : kinds) {
        auto white = Content::FigureMesh(kind.figure);
        auto black = Content::FigureMesh(Figure(Chess::ToInt(kind.figure) + 6));
        ASSERT_NE(white, black);
        EXPECT_EQ(white->vertices.size(), black->vertices.size());
        EXPECT_NEAR(Content::MeshTools::SignedVolume(*white), Content::MeshTools::SignedVolume(*black),
                    1e-4f);
        EXPECT_EQ(Content::FigureMesh(kind.figure), white) << "built once and shared";
    }
}

// The side of the figure (about its axis) with more volume: the knight's head leans forwards, and
// the bishop's slit takes material from its front.
float FrontMinusBack(const Engine::Mesh& mesh, Engine::Vec3 axis) {
    double sum = 0.0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        auto a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
             c = mesh.vertices[mesh.indices[t + 2]].position;
        // Each triangle's cone to the origin, weighted by where its centroid lies along the axis.
        double volume = glm::dot(a, glm::cross(b, c)) / 6.0;
        sum += volume * glm::dot((a + b + c) * 0.25f, axis);
    }
    return float(sum);
}

// Extent of the vertices between two heights.
void Band(const Engine::Mesh& mesh, float y0, float y1, Engine::Vec3& low, Engine::Vec3& high) {
    low = Engine::Vec3(1e9f), high = Engine::Vec3(-1e9f);
    for (auto& v : mesh.vertices)
        if (v.position.y >= y0 && v.position.y <= y1)
            low = glm::min(low, v.position), high = glm::max(high, v.position);
}

TEST(FigureMeshes, KnightIsNotRotationallySymmetricAndShowsItsProfile) {
    Engine::Vec3 low, high;
    Band(*Content::FigureMesh(Figure::HorseWhite), 0.6f, 1.5f, low, high);
    // Above the round base the head is long along its facing and thin across it.
    EXPECT_GT(high.z - low.z, 2.0f * (high.x - low.x));
    // At muzzle height the head reaches much further forwards (the muzzle) than backwards (the neck):
    // White's knight looks towards +Z, Black's towards -Z.
    Band(*Content::FigureMesh(Figure::HorseWhite), 0.85f, 1.1f, low, high);
    EXPECT_GT(high.z, -low.z + 0.1f);
    Band(*Content::FigureMesh(Figure::HorseBlack), 0.85f, 1.1f, low, high);
    EXPECT_GT(-low.z, high.z + 0.1f);
}

TEST(FigureMeshes, BishopSlitFacesTheOpponent) {
    // The slit removes material from the front of the mitre: White's bishop faces -X, towards Black.
    EXPECT_GT(FrontMinusBack(*Content::FigureMesh(Figure::BishopWhite), {1, 0, 0}), 0.0f);
    EXPECT_LT(FrontMinusBack(*Content::FigureMesh(Figure::BishopBlack), {1, 0, 0}), 0.0f);
}

TEST(FigureMeshes, WhiteKindMapsBlackFiguresOntoWhite) {
    EXPECT_EQ(Content::WhiteKind(Figure::QueenBlack), Figure::QueenWhite);
    EXPECT_EQ(Content::WhiteKind(Figure::PawnWhite), Figure::PawnWhite);
    EXPECT_EQ(Content::WhiteKind(Figure::Empty), Figure::Empty);
}

} // namespace
