#include "RenderHarness.h"
#include "app/EngineSource.h"
#include "app/FrameCapture.h"
#include "content/game/BoardConfigs.h"
#include "content/game/GameScene.h"
#include "engine/render/Camera.h"
#include "game/management/GameManager.h"
#include "game/ui/responsive/GameUI.h"
#include "game/visual/BoardVisuals.h"

#include <glm/glm.hpp>

#include <cstdlib>
#include <string>

using namespace Frontend;
using AppTests::Pixel;
using AppTests::Rgb;

namespace {

bool Orange(Rgb p) {
    return p.r > p.g + 45 && p.g > p.b + 45;
}
bool Yellow(Rgb p) {
    return p.r > p.b + 60 && p.g > p.b + 60 && std::abs(p.r - p.g) < 35;
}
int Brightness(Rgb p) {
    return p.r + p.g + p.b;
}

// The game scene after "e2 e4" against the level-1 bot, seen from White's side, captured before the
// bot answers.
class GameRender : public testing::Test {
protected:
    int width = 540;
    int height = 960;

    std::unique_ptr<App> app;
    EngineSource* source = nullptr;

    void Start(int style, int framesBeforeMove = 3) {
        app = AppTests::MakeApp(width, height, [this] {
            auto s = std::make_unique<EngineSource>("demo", width, height);
            source = s.get();
            return s;
        });
        ASSERT_TRUE(app);
        GameManager::Init1PlayerGame(Content::BoardConfigs()[std::size_t(style)], true, 1);
        Runtime().LoadScene("main");
        Frames(framesBeforeMove);
        ASSERT_TRUE(GameManager::instance);
        GameManager::instance->MakeMove(
            std::make_shared<Chess::BoardState>(*GameManager::CurrentBoard(), "e2 e4"));
    }

    Engine::Runtime& Runtime() { return source->GetRuntime(); }

    Image Frames(int n) { return AppTests::RunFrames(*app, n); }

    // Set CHESS3D_RENDER_DIR to keep the pictures for a look.
    static void Keep(const Image& img, const std::string& name) { AppTests::Keep(img, name); }

    glm::vec2 ImagePoint(Engine::Vec3 world) {
        const Engine::Vec3 s = GameManager::instance->CurrentCamera()->WorldToScreenPoint(world);
        return {s.x, float(height) - 1.0f - s.y};
    }

    // Calls `visit` with every pixel of the picture that shows the square, or its middle part up to
    // `half` from the centre (in squares).
    template <typename Visit>
    void ForSquarePixels(const Image& img, const char* square, Visit visit, float half = 0.5f) {
        const Engine::Vec3 c = BoardVisuals::instance->TileAt(square)->Object().Position();
        glm::vec2 corner[4];
        const float h = half;
        const Engine::Vec3 offsets[4] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 4; ++i) {
            corner[i] = ImagePoint(c + offsets[i]);
            lo = glm::min(lo, corner[i]);
            hi = glm::max(hi, corner[i]);
        }
        for (int y = std::max(0, int(lo.y)); y <= std::min(height - 1, int(hi.y)); ++y)
            for (int x = std::max(0, int(lo.x)); x <= std::min(width - 1, int(hi.x)); ++x) {
                const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                bool in = true;
                float sign = 0;
                for (int i = 0; i < 4 && in; ++i) {
                    const glm::vec2 a = corner[i], b = corner[(i + 1) % 4];
                    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                    if (sign == 0) sign = cross;
                    in = cross * sign >= 0;
                }
                if (in) visit(Pixel(img, x, y));
            }
    }

    // The share of a square's pixels for which `test` holds.
    template <typename Test>
    float ShareOfSquare(const Image& img, const char* square, Test test, float half = 0.5f) {
        int inside = 0, hits = 0;
        ForSquarePixels(
            img, square, [&](Rgb p) { ++inside, hits += test(p); }, half);
        return inside ? float(hits) / float(inside) : 0.0f;
    }

    float MeanBrightness(const Image& img, const char* square) {
        double sum = 0;
        int inside = 0;
        ForSquarePixels(img, square, [&](Rgb p) { ++inside, sum += Brightness(p); });
        return inside ? float(sum / inside) : 0.0f;
    }

    void ExpectLastMoveTints(const Image& img) {
        EXPECT_GT(ShareOfSquare(img, "e2", Orange), 0.5f);
        EXPECT_GT(ShareOfSquare(img, "e4", Yellow), 0.2f);
        // The neighbours' middles, clear of the pixels they share with the tinted squares' edges.
        for (const char* other : {"e3", "d2", "f2", "d4", "f4", "e5"}) {
            EXPECT_LT(ShareOfSquare(img, other, Orange, 0.4f), 0.01f) << other;
            EXPECT_LT(ShareOfSquare(img, other, Yellow, 0.4f), 0.01f) << other;
        }
    }
};

TEST_F(GameRender, AfterE2E4TheLastMoveIsTintedWhereItIsIn3DAnd2D) {
    Start(0);
    const Image in3D = Frames(2);
    Keep(in3D, "game-marble-3d");
    ExpectLastMoveTints(in3D);
    // White's side is nearer in 3D: rank 1 lies below rank 8 on the picture, and a1 to the left of h1.
    EXPECT_GT(ImagePoint({3.5f, 0, 0}).y, ImagePoint({-3.5f, 0, 0}).y);
    EXPECT_LT(ImagePoint({0, 0, -3.5f}).x, ImagePoint({0, 0, 3.5f}).x);

    GameManager::instance->Switch2D3D();
    const Image in2D = Frames(2);
    Keep(in2D, "game-marble-2d");
    ASSERT_TRUE(GameManager::instance->CurrentCamera()->orthographic);
    ExpectLastMoveTints(in2D);
    EXPECT_GT(ImagePoint({3.5f, 0, 0}).y, ImagePoint({-3.5f, 0, 0}).y);
    EXPECT_LT(ImagePoint({0, 0, -3.5f}).x, ImagePoint({0, 0, 3.5f}).x);
}

TEST_F(GameRender, EveryStyleDrawsItsBoardWithDarkA1AndTheMoveTinted) {
    for (int style = 0; style < 4; ++style) {
        SCOPED_TRACE(Content::BoardConfigs()[std::size_t(style)].name);
        Start(style);
        const Image img = Frames(2);
        Keep(img, "game-" + Content::BoardConfigs()[std::size_t(style)].name + "-3d");
        ExpectLastMoveTints(img);
        // a3 is dark like a1, b3 and a4 beside it light.
        const auto lum = [&](const char* square) { return MeanBrightness(img, square); };
        EXPECT_LT(lum("a3"), lum("b3"));
        EXPECT_LT(lum("a3"), lum("a4"));
        EXPECT_LT(lum("h4"), lum("h3"));
        app.reset();
    }
}

// Each window shape gets the panel of its orientation, with the board framed between the bands; a
// 3:4 or 4:3 window of these sizes is nearer the phone panels than the tablet ones, which stretch to it.
TEST_F(GameRender, EveryWindowShapeHasAPanelFramingTheBoardWithTheMoveTinted) {
    const struct {
        int width, height;
        const char* name;
    } windows[] = {{540, 960, "portrait-phone"},
                   {960, 540, "landscape-phone"},
                   {768, 1024, "portrait-3x4"},
                   {1024, 768, "landscape-4x3"}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        width = window.width;
        height = window.height;
        Start(0, 30); // past the first panel, which places the cameras for this window
        const auto* ui = GameManager::instance->UI();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->Size().x > ui->Size().y, width > height) << "the variant of the window's orientation";
        const Image img = Frames(2);
        Keep(img, std::string("game-") + window.name);
        ExpectLastMoveTints(img);
        // The whole board is on the picture.
        for (const Engine::Vec3 corner : {Engine::Vec3(-4, 0, -4), Engine::Vec3(4, 0, 4),
                                          Engine::Vec3(-4, 0, 4), Engine::Vec3(4, 0, -4)}) {
            const glm::vec2 p = ImagePoint(corner);
            EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < float(width) && p.y < float(height))
                << p.x << ", " << p.y;
        }
        app.reset();
    }
}

} // namespace
