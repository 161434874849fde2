#include "RenderHarness.h"
#include "app/EngineSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/util/Rotation.h"
#include "game/demo/ChessUiEngine.h"

#include <glm/glm.hpp>

using namespace Frontend;
using AppTests::Pixel;
using AppTests::Rgb;
using Demo::ChessUiEngine;

namespace {

int Brightness(Rgb p) {
    return p.r + p.g + p.b;
}
int Spread(Rgb p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
}

// The board's wood: red over green over blue.
bool Wood(Rgb p) {
    return p.r > p.g && p.g > p.b && p.r - p.b > 30;
}
bool Highlighted(Rgb p) {
    return p.g > p.r + 40 && p.g > p.b + 40;
}

class DemoRender : public testing::Test {
protected:
    void SetUp() override {
        app = AppTests::MakeApp(540, 960, [this] {
            auto s = std::make_unique<EngineSource>("demo", 540, 960);
            source = s.get();
            return s;
        });
        ASSERT_TRUE(app);
    }

    Image Frames(int n) { return AppTests::RunFrames(*app, n); }

    Engine::Runtime& Runtime() { return source->GetRuntime(); }
    Engine::Camera& Camera() { return *Engine::Camera::Main(Runtime().GetScene()); }
    std::string Label() { return Runtime().GetScene().Find("Cell")->GetComponent<Engine::Text>()->text; }

    // Where a world point shows in the captured image (origin top-left).
    glm::ivec2 ImagePoint(Engine::Vec3 world) {
        const Engine::Vec3 s = Camera().WorldToScreenPoint(world);
        const Engine::Vec2i screen = Runtime().ScreenSize();
        return {int(s.x), screen.y - 1 - int(s.y)};
    }
    Rgb At(const Image& img, Engine::Vec3 world) {
        const glm::ivec2 p = ImagePoint(world);
        return Pixel(img, p.x, p.y);
    }
    static Engine::Vec3 OnBoard(int cell, float height = 0.0f) {
        const Engine::Vec3 c = ChessUiEngine::ToWorldPoint(cell);
        return {c.x, height, c.z};
    }

    // Pushes a mouse motion the way the window system delivers it: window coordinates, top-left.
    void MoveMouseOver(Engine::Vec3 world) {
        const glm::ivec2 p = ImagePoint(world);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(app->GetWindow().Handle());
        e.motion.x = p.x;
        e.motion.y = p.y;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<App> app;
    EngineSource* source = nullptr;
};

TEST_F(DemoRender, BoardShowsAlternatingCellsWithEmptyMiddleRows) {
    const Image img = Frames(3);
    for (int row = 2; row <= 5; ++row)
        for (int column = 0; column < 8; ++column) {
            const int cell = row * 8 + column;
            // Off-centre, so the highlight (if the pointer happens to be there) does not matter.
            const Rgb p = At(img, OnBoard(cell) + Engine::Vec3(1.2f, 0, 1.2f));
            EXPECT_TRUE(Wood(p)) << ChessUiEngine::GetCellString(cell);
        }
    // A1 is dark, so A3 is dark; its neighbours B3 and A4 are light.
    const Rgb a3 = At(img, OnBoard(16) + Engine::Vec3(1.2f, 0, 1.2f));
    const Rgb b3 = At(img, OnBoard(17) + Engine::Vec3(1.2f, 0, 1.2f));
    const Rgb a4 = At(img, OnBoard(24) + Engine::Vec3(1.2f, 0, 1.2f));
    EXPECT_GT(Brightness(b3), Brightness(a3) + 120);
    EXPECT_GT(Brightness(a4), Brightness(a3) + 120);
    // Above the board's far edge there is only the background.
    const Rgb sky = At(img, {-40.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Wood(sky));
}

TEST_F(DemoRender, PiecesStandOnTheTwoBackRowsOfEachSide) {
    const Image img = Frames(3);
    for (int column = 0; column < 8; ++column) {
        // A pawn's body, about a sixth of a cell above the board: white near the camera, black far.
        for (int row : {0, 1}) {
            const Rgb p = At(img, OnBoard(row * 8 + column, 1.2f));
            // Bright and nearly grey: the light cells are as bright but clearly yellow.
            EXPECT_GT(Brightness(p), 380) << ChessUiEngine::GetCellString(row * 8 + column);
            EXPECT_LT(Spread(p), 45) << ChessUiEngine::GetCellString(row * 8 + column);
        }
        for (int row : {6, 7}) {
            const Rgb p = At(img, OnBoard(row * 8 + column, 1.2f));
            EXPECT_LT(Brightness(p), 200) << ChessUiEngine::GetCellString(row * 8 + column);
            EXPECT_LT(Spread(p), 40) << ChessUiEngine::GetCellString(row * 8 + column);
        }
    }
}

TEST_F(DemoRender, HighlightAndLabelFollowTheMouse) {
    Frames(2);
    struct Case {
        int cell;
        const char* name;
    } cases[] = {{28, "E4"}, {42, "C6"}, {17, "B3"}};
    for (const Case& c : cases) {
        MoveMouseOver(OnBoard(c.cell));
        const Image img = Frames(3);
        EXPECT_EQ(Label(), c.name);
        EXPECT_TRUE(Highlighted(At(img, OnBoard(c.cell)))) << c.name;
        // Neighbours are not lit up.
        EXPECT_FALSE(Highlighted(At(img, OnBoard(c.cell + 1)))) << c.name;
        EXPECT_FALSE(Highlighted(At(img, OnBoard(c.cell + 8)))) << c.name;
    }
}

// The label's pixels: the top band of the screen, where the cell name is written in white.
int LabelInk(const Image& img) {
    int ink = 0;
    for (int y = 0; y < img.height / 8; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Brightness(Pixel(img, x, y)) > 600) ++ink;
    return ink;
}

TEST_F(DemoRender, LabelIsDrawnAndKeepsItsCellWhenThePointerLeavesTheBoard) {
    Frames(2);
    MoveMouseOver(OnBoard(28));
    const Image e4 = Frames(3);
    ASSERT_EQ(Label(), "E4");
    EXPECT_GT(LabelInk(e4), 200);
    // "E4" and "H6" differ in shape, so their ink differs.
    MoveMouseOver(OnBoard(47));
    const Image h6 = Frames(3);
    ASSERT_EQ(Label(), "H6");
    EXPECT_NE(LabelInk(h6), LabelInk(e4));
    // Into the background above the board: nothing is hit, the label and highlight stay on H6.
    MoveMouseOver({-60.0f, 0.0f, 0.0f});
    const Image off = Frames(3);
    EXPECT_EQ(Label(), "H6");
    EXPECT_EQ(LabelInk(off), LabelInk(h6));
    EXPECT_TRUE(Highlighted(At(off, OnBoard(47))));
}

TEST_F(DemoRender, AFingerMovesTheHighlightLikeTheMouse) {
    Frames(2);
    const glm::ivec2 p = ImagePoint(OnBoard(35));
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = float(p.x) / 540.0f;
    e.tfinger.y = float(p.y) / 960.0f;
    SDL_PushEvent(&e);
    const Image img = Frames(3);
    EXPECT_EQ(Label(), "D5");
    EXPECT_TRUE(Highlighted(At(img, OnBoard(35))));
    EXPECT_EQ(Runtime().Input().TouchCount(), 1);
}

// Rows of the top band that hold the label's white ink: the drawn height of the text.
int LabelInkRows(const Image& img) {
    int rows = 0;
    for (int y = 0; y < img.height / 6; ++y) {
        bool ink = false;
        for (int x = 0; x < img.width && !ink; ++x) ink = Brightness(Pixel(img, x, y)) > 600;
        rows += ink;
    }
    return rows;
}

TEST_F(DemoRender, ResizeChangesTheDrawnSizeAndTheEngineScreen) {
    Frames(2);
    MoveMouseOver(OnBoard(28));
    const int before = LabelInkRows(Frames(3));
    ASSERT_GT(before, 20);
    app->GetWindow().Resize(360, 640);
    const Image img = Frames(3);
    // The screen canvas scales with the screen from its reference size: two thirds the size here.
    EXPECT_NEAR(double(LabelInkRows(img)) / before, 2.0 / 3.0, 0.08);
    EXPECT_EQ(img.width, 360);
    EXPECT_EQ(img.height, 640);
    EXPECT_EQ(Runtime().ScreenSize(), (Engine::Vec2i{360, 640}));
    // The camera follows the new aspect, so the board is still drawn where the engine says it is.
    EXPECT_TRUE(Wood(At(img, OnBoard(27) + Engine::Vec3(1.2f, 0, 1.2f))));
    EXPECT_TRUE(Wood(At(img, OnBoard(36) + Engine::Vec3(1.2f, 0, 1.2f))));
}

TEST_F(DemoRender, AnOrthographicTopDownCameraDrawsWhereTheEngineProjects) {
    Frames(1); // the scene is built in the first frame
    Engine::Camera& cam = Camera();
    cam.orthographic = true;
    cam.orthographicSize = 20.0f;
    cam.Object().SetPosition({0.0f, 60.0f, 0.0f});
    cam.Object().SetRotation(Engine::Rotation::Euler(90.0f, 0.0f, 90.0f));
    Frames(2);
    MoveMouseOver(OnBoard(33));
    const Image img = Frames(3);
    EXPECT_EQ(Label(), "B5");
    EXPECT_TRUE(Highlighted(At(img, OnBoard(33))));
    // Straight down, the highlight covers its whole cell and no more.
    EXPECT_TRUE(Highlighted(At(img, OnBoard(33) + Engine::Vec3(1.5f, 0, 1.5f))));
    EXPECT_FALSE(Highlighted(At(img, OnBoard(33) + Engine::Vec3(2.5f, 0, 0))));
    EXPECT_TRUE(Wood(At(img, OnBoard(34) + Engine::Vec3(1.2f, 0, 1.2f))));
}

TEST_F(DemoRender, QuitEventEndsTheLoop) {
    Frames(1);
    EXPECT_FALSE(app->QuitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Frames(1);
    EXPECT_TRUE(app->QuitRequested());
}

} // namespace
