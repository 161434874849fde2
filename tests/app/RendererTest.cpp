#include "RenderHarness.h"

#include <glm/gtc/matrix_transform.hpp>

#include <stb_image.h>

#include <cstdio>
#include <filesystem>

using namespace Frontend;
using AppTests::Pixel;
using AppTests::Rgb;
using AppTests::ScriptedSource;

namespace {

Engine::MeshPtr Quad(float half) {
    auto m = std::make_shared<Engine::Mesh>();
    const Engine::Vec3 n(0, 0, 1);
    m->vertices = {{{-half, -half, 0}, n, {0, 0}},
                   {{half, -half, 0}, n, {1, 0}},
                   {{half, half, 0}, n, {1, 1}},
                   {{-half, half, 0}, n, {0, 1}}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

CameraDraw LookingDownZ() {
    CameraDraw c;
    c.eye = {0, 0, 10};
    c.view = glm::lookAt(c.eye, glm::vec3(0), glm::vec3(0, 1, 0));
    c.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    c.background = {0, 0, 1, 1};
    return c;
}

MeshDraw At(Engine::MeshPtr mesh, glm::vec3 where, glm::vec4 colour) {
    MeshDraw d;
    d.mesh = std::move(mesh);
    d.model = glm::translate(glm::mat4(1.0f), where);
    d.colour = colour;
    return d;
}

// A screen canvas holding one line of text.
CanvasDraw ScreenText(std::string text, float fontSize, Engine::Rect rect) {
    UiDraw label;
    label.isText = true;
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.rect = rect;
    CanvasDraw canvas;
    canvas.items = {label};
    return canvas;
}

bool Reddish(Rgb p) {
    return p.r > 60 && p.r > p.g + 40 && p.r > p.b + 40;
}
bool Greenish(Rgb p) {
    return p.g > 60 && p.g > p.r + 40 && p.g > p.b + 40;
}
bool Blue(Rgb p) {
    return p.b > 200 && p.r < 30 && p.g < 30;
}

// Counts the columns and rows that hold bright pixels, as a person would measure drawn text.
struct InkBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
    int Width() const { return count ? maxX - minX + 1 : 0; }
    int Height() const { return count ? maxY - minY + 1 : 0; }
};

InkBox Ink(const Image& img) {
    InkBox b;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb p = Pixel(img, x, y);
            if (p.r > 128 && p.g > 128 && p.b > 128) {
                b.minX = std::min(b.minX, x);
                b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y);
                b.maxY = std::max(b.maxY, y);
                ++b.count;
            }
        }
    return b;
}

class Render : public testing::Test {
protected:
    void Open(int w, int h) {
        app = AppTests::MakeApp(w, h, [this] {
            auto s = std::make_unique<ScriptedSource>();
            source = s.get();
            return s;
        });
        ASSERT_TRUE(app);
    }
    Image Draw() {
        app->Frame(1.0f / 60.0f);
        Image img = app->Capture();
        app->Present();
        return img;
    }
    std::unique_ptr<App> app;
    ScriptedSource* source = nullptr;
};

TEST_F(Render, LitMeshShowsWhereTheCameraSeesItAndBackgroundElsewhere) {
    Open(200, 200);
    source->frame.cameras = {LookingDownZ()};
    source->frame.meshes = {At(Quad(1.0f), {0, 0, 0}, {1, 0, 0, 1})};
    const Image img = Draw();
    ASSERT_EQ(img.width, 200);
    EXPECT_TRUE(Reddish(Pixel(img, 100, 100)));
    EXPECT_TRUE(Blue(Pixel(img, 5, 5)));
    // Turned so that it faces up towards the light, the same quad is lit brighter: normals follow the model.
    MeshDraw tilted = At(Quad(1.0f), {0, 0, 0}, {1, 0, 0, 1});
    tilted.model = glm::rotate(tilted.model, glm::radians(-60.0f), glm::vec3(1, 0, 0));
    source->frame.meshes = {tilted};
    EXPECT_GT(Pixel(Draw(), 100, 100).r, Pixel(img, 100, 100).r + 40);
    // A mesh placed to the right in the world shows to the right on screen.
    source->frame.meshes = {At(Quad(1.0f), {3, 0, 0}, {1, 0, 0, 1})};
    const Image moved = Draw();
    EXPECT_TRUE(Blue(Pixel(moved, 100, 100)));
    EXPECT_TRUE(Reddish(Pixel(moved, 100 + int(3 / (10 * std::tan(glm::radians(30.0f))) * 100), 100)));
}

TEST_F(Render, NearerMeshHidesFartherOneWhateverTheOrder) {
    Open(200, 200);
    source->frame.cameras = {LookingDownZ()};
    source->frame.meshes = {At(Quad(1.0f), {0, 0, 2}, {0, 1, 0, 1}),
                            At(Quad(3.0f), {0, 0, -2}, {1, 0, 0, 1})};
    const Image img = Draw();
    EXPECT_TRUE(Greenish(Pixel(img, 100, 100)));
    // The far red quad is bigger and still shows around the near one.
    EXPECT_TRUE(Reddish(Pixel(img, 100, 65)));
}

TEST_F(Render, MeshesSharingAMeshGoInOneCallEachWithItsOwnPlaceAndTintAndThoseOutOfViewAreNotSent) {
    Open(200, 200);
    source->frame.cameras = {LookingDownZ()};
    const Engine::MeshPtr shared = Quad(0.5f), other = Quad(0.5f);
    auto bounded = [](MeshDraw d) {
        d.bounded = true;
        d.localMin = {-0.5f, -0.5f, 0.0f};
        d.localMax = {0.5f, 0.5f, 0.0f};
        return d;
    };
    source->frame.meshes = {bounded(At(shared, {-2, 0, 0}, {1, 0, 0, 1})),
                            bounded(At(other, {0, 2, 0}, {1, 0, 0, 1})),
                            bounded(At(shared, {2, 0, 0}, {0, 1, 0, 1})),
                            bounded(At(shared, {40, 0, 0}, {0, 1, 0, 1})),  // far off to the right
                            bounded(At(shared, {0, 0, 20}, {0, 1, 0, 1}))}; // behind the camera
    const Image img = Draw();
    const int offset = int(2 / (10 * std::tan(glm::radians(30.0f))) * 100);
    EXPECT_TRUE(Reddish(Pixel(img, 100 - offset, 100)));
    EXPECT_TRUE(Greenish(Pixel(img, 100 + offset, 100)));
    EXPECT_TRUE(Reddish(Pixel(img, 100, 100 - offset)));
    EXPECT_TRUE(Blue(Pixel(img, 100, 100)));
    const Renderer::Stats& stats = app->LastDrawStats();
    EXPECT_EQ(stats.meshDrawCalls, 2) << "one per mesh";
    EXPECT_EQ(stats.meshesCulled, 2);
    EXPECT_EQ(stats.triangles, 3 * 2);
}

TEST_F(Render, ASmallMeshShowsItsCoarserVersionAndANearOneItsFullDetail) {
    Open(200, 200);
    source->frame.cameras = {LookingDownZ()};
    // Told apart by their triangles: the full version is two quads over each other, the coarse one.
    auto full = std::make_shared<Engine::Mesh>(*Quad(1.0f));
    Engine::Mesh extra = *Quad(1.0f);
    for (auto i : extra.indices) full->indices.push_back(i);
    full->coarser = {{Quad(1.0f), 60.0f}};
    MeshDraw d = At(full, {0, 0, 0}, {1, 0, 0, 1});
    d.bounded = true;
    d.localMin = {-1, -1, 0};
    d.localMax = {1, 1, 0};
    // The sphere round its box, 2.8 units across at 10 units in a 60-degree view 200 pixels high: 49 pixels.
    source->frame.meshes = {d};
    Draw();
    EXPECT_EQ(app->LastDrawStats().triangles, 2);
    // Twice as near, it covers about 98 pixels.
    d.model = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 5));
    source->frame.meshes = {d};
    const Image near = Draw();
    EXPECT_EQ(app->LastDrawStats().triangles, 4);
    EXPECT_TRUE(Reddish(Pixel(near, 100, 100)));
    // Without a box nothing tells its size, and the full version shows.
    d.bounded = false;
    d.model = glm::mat4(1.0f);
    source->frame.meshes = {d};
    Draw();
    EXPECT_EQ(app->LastDrawStats().triangles, 4);
}

TEST_F(Render, AClosedMeshHidesTheFacesTurnedAwayEvenWhenItsModelMirrorsIt) {
    Open(200, 200);
    source->frame.cameras = {LookingDownZ()};
    // A lone quad turned away from the camera: open, its back shows (lit as a back face); closed, it
    // is the hidden far side of a solid and the background shows.
    auto open = std::make_shared<Engine::Mesh>(*Quad(1.0f));
    for (std::size_t i = 0; i + 2 < open->indices.size(); i += 3)
        std::swap(open->indices[i + 1], open->indices[i + 2]);
    auto closed = std::make_shared<Engine::Mesh>(*open);
    closed->closed = true;
    struct Case {
        const char* what;
        Engine::MeshPtr mesh;
        glm::mat4 model;
        bool shows;
    };
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0));
    for (const Case& c : {Case{"open, turned away", open, glm::mat4(1.0f), true},
                          Case{"closed, turned away", closed, glm::mat4(1.0f), false},
                          Case{"closed, turned round to face the eye", closed, turned, true},
                          // A mirror turns the winding round but not the way the quad faces.
                          Case{"closed, turned away in a mirror", closed, mirror, false},
                          Case{"closed, facing the eye in a mirror", closed, mirror * turned, true}}) {
        SCOPED_TRACE(c.what);
        MeshDraw d = At(c.mesh, {0, 0, 0}, {1, 0, 0, 1});
        d.model = c.model;
        source->frame.meshes = {d};
        EXPECT_EQ(!Blue(Pixel(Draw(), 100, 100)), c.shows);
    }
}

TEST_F(Render, AnUnchangedViewIsCopiedFromItsPictureUnderChangingTextAndDrawnAgainOnceItMoves) {
    Open(200, 200);
    source->frame.cameras = {LookingDownZ()};
    source->frame.meshes = {At(Quad(1.0f), {0, 0, 0}, {1, 0, 0, 1}),
                            At(Quad(0.3f), {-2, 1, 1}, {0, 1, 0, 1})};
    source->frame.canvases = {ScreenText("E4", 20, {0, 0, 200, 40})};
    const Image first = Draw();
    EXPECT_FALSE(app->LastDrawStats().viewReused);
    // The second frame of the same view keeps its picture; the third shows it without drawing a mesh.
    Draw();
    EXPECT_FALSE(app->LastDrawStats().viewReused);
    const Image copied = Draw();
    EXPECT_TRUE(app->LastDrawStats().viewReused);
    EXPECT_EQ(app->LastDrawStats().meshDrawCalls, 0);
    ASSERT_EQ(copied.rgba.size(), first.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < first.rgba.size(); ++i)
        differing += std::abs(int(first.rgba[i]) - int(copied.rgba[i])) > 2;
    EXPECT_EQ(differing, 0) << "the picture looks like the drawn view";

    // Only the screen text changes: the view still comes from the picture, and the new text shows.
    source->frame.canvases[0].items[0].text = "Qxf7";
    const Image retexted = Draw();
    EXPECT_TRUE(app->LastDrawStats().viewReused);
    EXPECT_GT(Ink(retexted).Width(), Ink(first).Width());
    EXPECT_TRUE(Reddish(Pixel(retexted, 100, 100)));

    // Anything in the view that changes (here one mesh's tint, then the camera) draws it again.
    source->frame.meshes[0].colour = {0, 1, 0, 1};
    EXPECT_TRUE(Greenish(Pixel(Draw(), 100, 100)));
    EXPECT_FALSE(app->LastDrawStats().viewReused);
    source->frame.cameras[0].background = {0, 0, 0, 1};
    const Rgb corner = Pixel(Draw(), 5, 5);
    EXPECT_FALSE(app->LastDrawStats().viewReused);
    EXPECT_LT(corner.r + corner.g + corner.b, 30);
}

TEST_F(Render, SeeThroughMeshesBlendFarToNearWhateverTheOrder) {
    Open(200, 200);
    source->frame.cameras = {LookingDownZ()};
    source->frame.cameras[0].background = {0, 0, 0, 1};
    // Listed near first: drawn in that order, the far green one would end up on top.
    source->frame.meshes = {At(Quad(1.0f), {0, 0, 2}, {1, 0, 0, 0.8f}),
                            At(Quad(2.0f), {0, 0, -2}, {0, 1, 0, 0.8f})};
    const Rgb p = Pixel(Draw(), 100, 100);
    EXPECT_GT(p.r, 2 * p.g);
    EXPECT_GT(p.g, 5); // the far one still shows through
}

TEST_F(Render, CamerasDrawByDepthIntoTheirViewports) {
    Open(200, 100);
    CameraDraw full = LookingDownZ();
    full.background = {0, 0, 0, 1};
    full.depth = 0;
    CameraDraw right = LookingDownZ();
    right.viewport = {0.5f, 0, 0.5f, 1};
    right.background = {0, 0, 1, 1};
    right.depth = 1;
    // Listed in the wrong order on purpose: depth decides.
    source->frame.cameras = {right, full};
    const Image img = Draw();
    EXPECT_TRUE(Blue(Pixel(img, 150, 50)));
    const Rgb left = Pixel(img, 50, 50);
    EXPECT_LT(left.r + left.g + left.b, 30);
}

TEST_F(Render, ScreenTextIsDrawnInsideItsRectAndScalesWithTheCanvas) {
    Open(300, 200);
    CanvasDraw canvas = ScreenText("E4", 20, {0, 0, 150, 100});
    canvas.scaleFactor = 1.0f;
    source->frame.canvases = {canvas};
    const Image small = Draw();
    const auto a = Ink(small);
    ASSERT_GT(a.count, 20);
    // Centred in the bottom-left quarter (y up in the canvas, y down in the image).
    EXPECT_NEAR((a.minX + a.maxX) / 2.0, 75, 6);
    EXPECT_NEAR((a.minY + a.maxY) / 2.0, 150, 6);

    source->frame.canvases[0].scaleFactor = 2.0f;
    const auto b = Ink(Draw());
    EXPECT_NEAR(double(b.Width()) / a.Width(), 2.0, 0.25);
    EXPECT_NEAR(double(b.Height()) / a.Height(), 2.0, 0.25);
    EXPECT_NEAR((b.minX + b.maxX) / 2.0, 150, 8);
}

TEST_F(Render, TextAlignmentPutsTheInkAtTheRequestedSide) {
    Open(300, 100);
    struct Case {
        int alignX;
        int expectLeft, expectRight; // where the ink's middle should fall
    } cases[] = {{-1, 0, 100}, {0, 100, 200}, {1, 200, 300}};
    for (const Case& c : cases) {
        CanvasDraw canvas;
        UiDraw label;
        label.isText = true;
        label.text = "Hi";
        label.fontSize = 30;
        label.rect = {0, 0, 300, 100};
        label.alignX = c.alignX;
        canvas.items = {label};
        source->frame.canvases = {canvas};
        const auto ink = Ink(Draw());
        const int mid = (ink.minX + ink.maxX) / 2;
        EXPECT_GE(mid, c.expectLeft) << "alignX " << c.alignX;
        EXPECT_LT(mid, c.expectRight) << "alignX " << c.alignX;
    }
}

TEST_F(Render, LongTextWrapsInsideItsRect) {
    Open(300, 300);
    CanvasDraw canvas;
    UiDraw label;
    label.isText = true;
    label.fontSize = 20;
    label.rect = {50, 0, 200, 300};
    label.text = "Save this game under a name";
    canvas.items = {label};
    source->frame.canvases = {canvas};
    const auto oneLine = Ink(Draw());
    canvas.items[0].rect = {100, 0, 100, 300};
    source->frame.canvases = {canvas};
    const auto wrapped = Ink(Draw());
    EXPECT_LE(wrapped.Width(), 100);
    EXPECT_GE(wrapped.minX, 100);
    EXPECT_GT(wrapped.Height(), 2 * oneLine.Height());
    // Explicit line breaks start new lines even when the text would fit.
    canvas.items[0].rect = {0, 0, 300, 300};
    canvas.items[0].text = "A\nB";
    source->frame.canvases = {canvas};
    const auto twoLines = Ink(Draw());
    EXPECT_GT(twoLines.Height(), 30);
}

// A texture whose left column is red and right column green, bottom row dark and top row bright.
Engine::TexturePtr Quadrants() {
    auto t = std::make_shared<Engine::Texture>();
    t->width = 2;
    t->height = 2;
    // Row 0 is the bottom row.
    t->rgba = {120, 0, 0, 255, 0, 120, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255};
    return t;
}

TEST_F(Render, SpritesAndMeshTexturesKeepTheirOrientation) {
    Open(200, 200);
    CanvasDraw canvas;
    UiDraw image;
    image.rect = {0, 0, 200, 200};
    image.sprite = Quadrants();
    canvas.items = {image};
    source->frame.canvases = {canvas};
    const Image sprite = Draw();
    struct Corner {
        int x, y; // image coordinates, y down
        bool red, bright;
    } corners[] = {
        {20, 180, true, false}, {180, 180, false, false}, {20, 20, true, true}, {180, 20, false, true}};
    for (const Corner& c : corners) {
        const Rgb p = Pixel(sprite, c.x, c.y);
        EXPECT_EQ(c.red ? p.r > p.g : p.g > p.r, true) << c.x << "," << c.y;
        EXPECT_EQ(std::max(p.r, p.g) > 190, c.bright) << c.x << "," << c.y;
    }

    // The same picture on a mesh: uv (0, 0) at the quad's bottom-left corner as seen by the camera.
    source->frame.canvases.clear();
    source->frame.cameras = {LookingDownZ()};
    MeshDraw quad = At(Quad(5.0f), {0, 0, 0}, {1, 1, 1, 1});
    quad.texture = Quadrants();
    source->frame.meshes = {quad};
    const Image mesh = Draw();
    const Rgb bottomLeft = Pixel(mesh, 60, 140), topRight = Pixel(mesh, 140, 60);
    EXPECT_GT(bottomLeft.r, bottomLeft.g);
    EXPECT_GT(topRight.g, topRight.r);
    EXPECT_GT(topRight.g, bottomLeft.r);
}

TEST_F(Render, ChessGlyphsRenderAsThemselvesNotAsMissingGlyphBoxes) {
    Open(200, 100);
    auto inkOf = [&](const char* text) {
        CanvasDraw canvas;
        UiDraw label;
        label.isText = true;
        label.text = text;
        label.fontSize = 40;
        label.rect = {0, 0, 200, 100};
        canvas.items = {label};
        source->frame.canvases = {canvas};
        return Ink(Draw());
    };
    const auto king = inkOf("\u2654");    // white king: an outline
    const auto pawn = inkOf("\u265F");    // black pawn: a filled shape
    const auto missing = inkOf("\u0378"); // no such character: the font's box
    EXPECT_GT(king.count, 100);
    EXPECT_GT(pawn.count, 100);
    EXPECT_NE(king.count, missing.count);
    EXPECT_NE(pawn.count, missing.count);
    // The filled pawn inks more of its box than the king's outline does.
    EXPECT_GT(double(pawn.count) / (pawn.Width() * pawn.Height()),
              double(king.count) / (king.Width() * king.Height()));
}

TEST_F(Render, WorldCanvasIsHiddenBehindNearerMeshes) {
    Open(200, 200);
    source->frame.cameras = {LookingDownZ()};
    CanvasDraw canvas;
    canvas.worldSpace = true;
    // One canvas unit is a fiftieth of a world unit; the panel is 4x4 world units at z = -1.
    canvas.canvasToWorld = glm::scale(glm::translate(glm::mat4(1.0f), {-2, -2, -1}), glm::vec3(0.02f));
    UiDraw panel;
    panel.rect = {0, 0, 200, 200};
    panel.colour = {1, 0, 0, 1};
    canvas.items = {panel};
    source->frame.canvases = {canvas};
    const Image bare = Draw();
    EXPECT_TRUE(Reddish(Pixel(bare, 100, 100)));
    source->frame.meshes = {At(Quad(0.5f), {0, 0, 1}, {0, 1, 0, 1})};
    const Image covered = Draw();
    EXPECT_TRUE(Greenish(Pixel(covered, 100, 100)));
    EXPECT_TRUE(Reddish(Pixel(covered, 100, 78)));
}

TEST_F(Render, ResizingTheWindowChangesTheDrawnSizeAndTheReportedScreen) {
    Open(240, 320);
    source->frame.cameras = {LookingDownZ()};
    EXPECT_EQ(Draw().width, 240);
    app->GetWindow().Resize(300, 200);
    Draw(); // the window system may hand GL the new buffer only after a swap
    EXPECT_TRUE(app->SizeChangedLastFrame());
    const Image img = Draw();
    EXPECT_FALSE(app->SizeChangedLastFrame());
    EXPECT_EQ(img.width, 300);
    EXPECT_EQ(img.height, 200);
    EXPECT_EQ(source->screen, (Engine::Vec2i{300, 200}));
    EXPECT_TRUE(Blue(Pixel(img, 295, 195)));
}

TEST_F(Render, ScreenshotFileHoldsWhatWasDrawn) {
    Open(64, 48);
    source->frame.cameras = {LookingDownZ()};
    const Image img = Draw();
    const auto path =
        std::filesystem::temp_directory_path() / ("chess3d-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(WritePng(img, path.string()), "");
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_EQ(data[2], img.rgba[2]);
    EXPECT_EQ(data[3], 255);
    stbi_image_free(data);
    std::filesystem::remove(path);
    EXPECT_NE(WritePng(img, "/nonexistent-dir/x.png"), "");
}

} // namespace
