/*
 * Checks how a board hit point turns into a cell index and name, and how the demo scene reacts to
 * the pointer. The first tests call the static conversions directly and need no scene. The
 * DemoScene tests run the whole path: a world point is projected to a pixel, the pointer moves
 * there, the clock advances, and the label text and the highlight's position are read back. A ray
 * that hits nothing and a hit beyond the far edge are tested apart, since they give different
 * numbers but both leave the last cell shown.
 */
#include "content/DemoScene.h"
#include "content/FigureMeshes.h"
#include "engine/headless/Headless.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/demo/ChessUiEngine.h"
#include "game/demo/Main.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using Demo::ChessUiEngine;
using Engine::Vec3;

// Cells are 4 units wide and the index is row * 8 + column. Rows count down the x axis from 16,
// columns up the z axis from -16. For (0.5, 0, 0.5) the row is 3 and the column 4, so the index is
// 28, "E4". The pairs at 12.1 and 11.9 sit on either side of a cell border.
TEST(CellPicker, HitPointsNameTheirCells) {
    struct Case {
        Vec3 hit;
        int cell;
        const char* name;
    } cases[] = {
        {{14, 0, -14}, 0, "A1"},       {{-14, 0, 14}, 63, "H8"},      {{0.5f, 0, 0.5f}, 28, "E4"},
        {{0.5f, 7, 0.5f}, 28, "E4"}, // the height of a hit on a piece plays no part
        {{15.9f, 0, -15.9f}, 0, "A1"}, {{12.1f, 0, -12.1f}, 0, "A1"}, {{11.9f, 0, -11.9f}, 9, "B2"},
        {{14, 0, -2}, 3, "D1"},        {{14, 0, 2}, 4, "E1"},         {{-14, 0, -2}, 59, "D8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChessUiEngine::CellAt(c.hit), c.cell) << c.name;
        EXPECT_EQ(ChessUiEngine::GetCellString(c.cell), c.name);
    }
}

TEST(CellPicker, PointsBeyondTheFarEdgeGiveNoValidCell) {
    Demo::Main main;
    // x = -16 is the border itself and already counts as row 8, so the index starts at 64 or more.
    for (float x : {-16.0f, -16.5f, -20.0f}) {
        const int cell = ChessUiEngine::CellAt({x, 0, 0});
        EXPECT_GE(cell, 64) << x;
        EXPECT_FALSE(main.IsValidCell(cell)) << x;
    }
    // -1 is what RaycastCell returns for a miss, so the validity check has to refuse it as well as
    // 64 and up.
    EXPECT_FALSE(main.IsValidCell(-1));
    EXPECT_TRUE(main.IsValidCell(0));
    EXPECT_TRUE(main.IsValidCell(63));
}

TEST(CellPicker, EveryCellCentreMapsBackToItsCell) {
    for (int cell = 0; cell < 64; ++cell) {
        const Vec3 p = ChessUiEngine::ToWorldPoint(cell);
        EXPECT_EQ(p.y, 1.0f);
        EXPECT_EQ(ChessUiEngine::CellAt(p), cell);
    }
    EXPECT_EQ(ChessUiEngine::ToWorldPoint(0), Vec3(14, 1, -14));
    EXPECT_EQ(ChessUiEngine::ToWorldPoint(63), Vec3(-14, 1, 14));
    // Cell 12 is row 1, column 4: x = 14 - 4 = 10 and z = -14 + 16 = 2. Unlike the corners, it
    // would show x and z being swapped.
    EXPECT_EQ(ChessUiEngine::ToWorldPoint(12), Vec3(10, 1, 2));
}

// The demo scene on the virtual clock, with the pointer placed by a screen point.
class DemoScene : public testing::Test {
protected:
    void SetUp() override {
        runtime.RegisterScene("demo", Content::BuildDemoScene);
        runtime.LoadScene("demo");
        runtime.Advance(0.1);
        label = runtime.GetScene().Find("Cell")->GetComponent<Engine::Text>();
        square = runtime.GetScene().Find("Bright Square");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(square, nullptr);
    }

    // Moves the pointer over a world point and lets a few fixed steps run.
    void PointAt(Vec3 world) {
        // Only x and y are kept; the pointer needs no depth.
        const Vec3 screen = Engine::Camera::Main(runtime.GetScene())->WorldToScreenPoint(world);
        PointAtPixel({screen.x, screen.y});
    }
    void PointAtPixel(Engine::Vec2 pixel) {
        runtime.Input().MouseMove(pixel);
        // The label and highlight are updated by the running scene, so time must pass before a
        // test reads them.
        runtime.Advance(0.1);
    }

    Engine::Headless runtime{{540, 960}};
    Engine::Text* label = nullptr;
    Engine::SceneObject* square = nullptr;
};

TEST_F(DemoScene, PiecesStandOnTheTwoBackRowsOfEachSide) {
    struct Expected {
        int cell;
        Chess::Figure figure;
    };
    std::vector<Expected> expected;
    const Chess::Figure back[8] = {Chess::Figure::CastleWhite, Chess::Figure::HorseWhite,
                                   Chess::Figure::BishopWhite, Chess::Figure::QueenWhite,
                                   Chess::Figure::KingWhite,   Chess::Figure::BishopWhite,
                                   Chess::Figure::HorseWhite,  Chess::Figure::CastleWhite};
    for (int i = 0; i < 8; ++i) {
        expected.push_back({i, back[i]});
        // Black's figures lie six values after White's in the enum, so one back row serves both
        // sides; index 56 is A8.
        expected.push_back({56 + i, Chess::Figure(Chess::ToInt(back[i]) + 6)});
        expected.push_back({8 + i, Chess::Figure::PawnWhite});
        expected.push_back({48 + i, Chess::Figure::PawnBlack});
    }
    int pieces = 0;
    for (Engine::SceneObject* o : runtime.GetScene().Objects()) {
        if (o->Name() != "White piece" && o->Name() != "Black piece") continue;
        ++pieces;
        EXPECT_EQ(o->Parent(), nullptr);
        const Vec3 p = o->Position();
        EXPECT_EQ(p.y, 0.0f); // the template's own height
        const int cell = ChessUiEngine::CellAt(p);
        const auto want =
            std::find_if(expected.begin(), expected.end(), [&](auto& e) { return e.cell == cell; });
        // Must stop the test here, because the iterator is dereferenced next. Matched entries are
        // erased, so a second piece on the same cell also ends up here.
        ASSERT_NE(want, expected.end()) << "a piece on " << ChessUiEngine::GetCellString(cell);
        EXPECT_EQ(o->GetComponent<Engine::MeshRenderer>()->mesh, Content::FigureMesh(want->figure))
            << ChessUiEngine::GetCellString(cell);
        EXPECT_FLOAT_EQ(p.x, ChessUiEngine::ToWorldPoint(cell).x);
        EXPECT_FLOAT_EQ(p.z, ChessUiEngine::ToWorldPoint(cell).z);
        expected.erase(want);
    }
    EXPECT_EQ(pieces, 32);
    // Together with the count of 32, an empty list means each expected cell was filled exactly
    // once.
    EXPECT_TRUE(expected.empty());
}

TEST_F(DemoScene, PointerOverACellNamesItAndMovesTheHighlightThere) {
    struct Case {
        int cell;
        const char* name;
    } cases[] = {{28, "E4"}, {0, "A1"}, {47, "H6"}, {40, "A6"}, {35, "D5"}, {20, "E3"}};
    // Neighbouring cases name different cells, so a label or highlight left over from the previous
    // step fails.
    for (const Case& c : cases) {
        const Vec3 centre = ChessUiEngine::ToWorldPoint(c.cell);
        PointAt({centre.x, 0.0f, centre.z});
        EXPECT_EQ(label->text, c.name);
        EXPECT_EQ(square->Position(), centre) << c.name;
    }
}

TEST_F(DemoScene, PointerOnAPiecePicksTheCellItStandsOn) {
    // The white king's crown is above E1; seen from White's side it covers the cells behind it.
    const Vec3 e1 = ChessUiEngine::ToWorldPoint(4);
    // Aims 5 units above the square, so the ray meets the king before it can reach the board
    // behind.
    PointAt({e1.x, 5.0f, e1.z});
    EXPECT_EQ(label->text, "E1");
}

TEST_F(DemoScene, PointingAtNothingKeepsTheLastCell) {
    const Vec3 e4 = ChessUiEngine::ToWorldPoint(28);
    PointAt({e4.x, 0.0f, e4.z});
    ASSERT_EQ(label->text, "E4");
    // The top of the screen shows the sky over the far end of the board.
    PointAtPixel({270.0f, 955.0f});
    EXPECT_EQ(label->text, "E4");
    EXPECT_EQ(square->Position(), e4);
}

TEST_F(DemoScene, HitsBeyondTheFarEdgeChangeNothing) {
    // Something solid past Black's edge: its hits lie at x <= -16, rows 8 and beyond.
    Engine::SceneObject& ledge = runtime.GetScene().CreateObject("Ledge");
    auto& box = ledge.AddComponent<Engine::BoxCollider>();
    // Spans x from -20 to -16 and y from -1 to 0, so it begins where the board's last row ends and
    // its top is level with y = 0.
    box.center = {-18.0f, -0.5f, 0.0f};
    box.size = {4.0f, 1.0f, 40.0f};
    const Vec3 e4 = ChessUiEngine::ToWorldPoint(28);
    // Puts a known cell on the label first, so that "unchanged" can be checked afterwards.
    PointAt({e4.x, 0.0f, e4.z});
    PointAt({-17.0f, 0.0f, 0.0f});
    auto* engine = runtime.GetScene().FindComponent<ChessUiEngine>();
    const auto* camera = Engine::Camera::Main(runtime.GetScene());
    const Vec3 s = camera->WorldToScreenPoint({-17.0f, 0.0f, 0.0f});
    // Proves the ray does strike the ledge. With a miss (-1) the label would stay too, and the
    // checks below would say nothing about far hits.
    EXPECT_GE(engine->RaycastCell(camera->ScreenPointToRay(Engine::Vec2(s.x, s.y))), 64);
    EXPECT_EQ(label->text, "E4");
    EXPECT_EQ(square->Position(), e4);
}

TEST_F(DemoScene, RaycastMissesGiveMinusOne) {
    auto* engine = runtime.GetScene().FindComponent<ChessUiEngine>();
    // Straight up from above the board, and down from too far away to reach it within 100 units.
    EXPECT_EQ(engine->RaycastCell(Engine::Ray({0, 5, 0}, {0, 1, 0})), -1);
    // From 150 up, 100 units end at y = 50, still above the board; the next ray starts at 50 and
    // arrives.
    EXPECT_EQ(engine->RaycastCell(Engine::Ray({0, 150, 0}, {0, -1, 0})), -1);
    EXPECT_EQ(engine->RaycastCell(Engine::Ray({0.5f, 50, 0.5f}, {0, -1, 0})), 28);
}

} // namespace
