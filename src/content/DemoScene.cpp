#include "content/DemoScene.h"

#include "content/FigureMeshes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Rotation.h"
#include "game/demo/ChessUiEngine.h"
#include "game/demo/Main.h"

#include <memory>

namespace Content {

namespace {

using Engine::Vec3;

constexpr float cellSize = 4.0f;
constexpr float boardHalf = 16.0f;
constexpr float rimWidth = 1.5f;

const Engine::Rgba lightCell{0.90f, 0.82f, 0.66f, 1.0f};
const Engine::Rgba darkCell{0.52f, 0.34f, 0.21f, 1.0f};
const Engine::Rgba rimColour{0.26f, 0.16f, 0.10f, 1.0f};
const Engine::Rgba whitePiece{0.95f, 0.92f, 0.85f, 1.0f};
const Engine::Rgba blackPiece{0.17f, 0.16f, 0.17f, 1.0f};
const Engine::Rgba highlight{0.30f, 0.95f, 0.45f, 0.6f};
const Engine::Rgba tableColour{0.20f, 0.24f, 0.27f, 1.0f};

// An axis-aligned box as 24 vertices so that each face keeps its own normal.
void AddBox(Engine::Mesh& mesh, Vec3 min, Vec3 max) {
    const Vec3 c[8] = {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, max.y, min.z},
                       {min.x, max.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z},
                       {max.x, max.y, max.z}, {min.x, max.y, max.z}};
    struct Face {
        int a, b, cc, d;
        Vec3 n;
    };
    const Face faces[6] = {{0, 3, 2, 1, {0, 0, -1}}, {4, 5, 6, 7, {0, 0, 1}}, {0, 4, 7, 3, {-1, 0, 0}},
                           {1, 2, 6, 5, {1, 0, 0}},  {3, 7, 6, 2, {0, 1, 0}}, {0, 1, 5, 4, {0, -1, 0}}};
    for (const Face& f : faces) {
        const auto base = std::uint32_t(mesh.vertices.size());
        mesh.vertices.push_back({c[f.a], f.n, {0, 0}});
        mesh.vertices.push_back({c[f.b], f.n, {1, 0}});
        mesh.vertices.push_back({c[f.cc], f.n, {1, 1}});
        mesh.vertices.push_back({c[f.d], f.n, {0, 1}});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    }
}

// The cells of one colour as thin tiles whose tops lie at y = 0. Cell (row, column) is light when
// row + column is odd, so that "A1" (row 0, column 0) is dark, as on a real board.
Engine::MeshPtr CellsMesh(bool light) {
    auto mesh = std::make_shared<Engine::Mesh>();
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            if (((row + column) % 2 == 1) != light) continue;
            const Vec3 centre = Demo::ChessUiEngine::ToWorldPoint(row * 8 + column);
            const float h = cellSize / 2;
            AddBox(*mesh, {centre.x - h, -0.2f, centre.z - h}, {centre.x + h, 0.0f, centre.z + h});
        }
    return mesh;
}

// The frame round the cells and the slab under them.
Engine::MeshPtr RimMesh() {
    auto mesh = std::make_shared<Engine::Mesh>();
    const float outer = boardHalf + rimWidth;
    AddBox(*mesh, {-outer, -1.2f, -outer}, {outer, -0.2f, outer});
    AddBox(*mesh, {-outer, -0.2f, -outer}, {outer, 0.05f, -boardHalf});
    AddBox(*mesh, {-outer, -0.2f, boardHalf}, {outer, 0.05f, outer});
    AddBox(*mesh, {-outer, -0.2f, -boardHalf}, {-boardHalf, 0.05f, boardHalf});
    AddBox(*mesh, {boardHalf, -0.2f, -boardHalf}, {outer, 0.05f, boardHalf});
    return mesh;
}

Engine::MeshPtr SquareMesh() {
    auto mesh = std::make_shared<Engine::Mesh>();
    const float h = cellSize / 2 - 0.15f;
    mesh->vertices = {{{-h, 0, -h}, {0, 1, 0}, {0, 0}},
                      {{h, 0, -h}, {0, 1, 0}, {1, 0}},
                      {{h, 0, h}, {0, 1, 0}, {1, 1}},
                      {{-h, 0, h}, {0, 1, 0}, {0, 1}}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

Engine::SceneObject& Renderer(Engine::Scene& scene, const char* name, Engine::SceneObject* parent,
                              Engine::MeshPtr mesh, Engine::Rgba colour) {
    Engine::SceneObject& o = scene.CreateObject(name, parent);
    auto& r = o.AddComponent<Engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.color = colour;
    return o;
}

Engine::Text& Label(Engine::Scene& scene, Engine::SceneObject& parent, const char* name, int fontSize,
                    Engine::Vec2 anchorY, Engine::Rgba colour) {
    Engine::SceneObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<Engine::RectTransform>().Set({0.0f, anchorY.x}, {1.0f, anchorY.y}, {0.5f, 0.5f},
                                                {0.0f, 0.0f});
    auto& text = o.AddComponent<Engine::Text>();
    text.fontSize = fontSize;
    text.alignment = Engine::TextAlignment::MiddleCenter;
    text.color = colour;
    return text;
}

} // namespace

Engine::Template DemoPieceTemplate(Chess::Figure figure) {
    return [figure](Engine::Scene& scene) -> Engine::SceneObject& {
        const bool white = Chess::IsWhite(figure);
        Engine::SceneObject& root = scene.CreateObject(white ? "White piece" : "Black piece");
        // The figure meshes measure one square; the cells here are four units.
        root.SetLocalScale(Vec3(cellSize));
        // White stands at +x and looks towards Black at -x; the meshes face +x for White's side of the
        // game board, so both colours turn round here.
        root.SetLocalRotation(Engine::Rotation::Euler(0.0f, 180.0f, 0.0f));
        auto& r = root.AddComponent<Engine::MeshRenderer>();
        r.mesh = FigureMesh(figure);
        r.color = white ? whitePiece : blackPiece;
        // A pointer on a piece picks the cell it stands on, so the piece catches rays too.
        const Engine::Bounds b = r.LocalBounds();
        auto& collider = root.AddComponent<Engine::BoxCollider>();
        collider.center = b.center;
        collider.size = b.Size();
        return root;
    };
}

void BuildDemoScene(Engine::Scene& scene) {
    Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    // Seen from White's side, a little behind the board, so the files read A to H from left to right.
    const Vec3 eye{50.0f, 64.0f, 0.0f};
    cameraObject.SetPosition(eye);
    cameraObject.SetRotation(Engine::Rotation::LookRotation(Vec3(1.0f, 0.0f, 0.0f) - eye));
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.fieldOfView = 50.0f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 200.0f;
    camera.backgroundColor = {0.11f, 0.13f, 0.17f, 1.0f};

    Engine::SceneObject& board = scene.CreateObject("Board");
    Renderer(scene, "Light cells", &board, CellsMesh(true), lightCell);
    Renderer(scene, "Dark cells", &board, CellsMesh(false), darkCell);
    Renderer(scene, "Rim", &board, RimMesh(), rimColour);
    // The table the board stands on; it has no collider, so pointing at it changes nothing.
    auto table = std::make_shared<Engine::Mesh>();
    AddBox(*table, {-400.0f, -2.2f, -400.0f}, {100.0f, -1.2f, 400.0f});
    Renderer(scene, "Table", nullptr, table, tableColour);
    // Exactly the cells: hits on the rim would name cells that are not there.
    auto& boardCollider = board.AddComponent<Engine::BoxCollider>();
    boardCollider.center = {0.0f, -0.5f, 0.0f};
    boardCollider.size = {2 * boardHalf, 1.0f, 2 * boardHalf};

    // The highlight's object sits at the cell's point one unit up; its visible square lies just above
    // the board so that it reads as marking the cell from any camera angle.
    Engine::SceneObject& brightSquare = scene.CreateObject("Bright Square");
    brightSquare.SetPosition({0.0f, -10.0f, 0.0f}); // out of sight under the board until the first hit
    Engine::SceneObject& glow = Renderer(scene, "Glow", &brightSquare, SquareMesh(), highlight);
    glow.SetLocalPosition({0.0f, -0.96f, 0.0f});

    Engine::SceneObject& canvasObject = scene.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 0.5f;
    Engine::SceneObject& band = scene.CreateObject("Band", &canvasObject);
    band.AddComponent<Engine::RectTransform>().Set({0.0f, 0.84f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    band.AddComponent<Engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.35f};
    Engine::Text& cellLabel = Label(scene, band, "Cell", 170, {0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    Label(scene, canvasObject, "Hint", 46, {0.03f, 0.10f}, {0.75f, 0.78f, 0.85f, 1.0f}).text =
        "Point at a cell to name it";
    cellLabel.text = "";

    Engine::SceneObject& demo = scene.CreateObject("Demo");
    auto& engine = demo.AddComponent<Demo::ChessUiEngine>();
    engine.pieceTemplates.resize(Chess::FigureCount);
    for (int f = 1; f < Chess::FigureCount; ++f)
        engine.pieceTemplates[std::size_t(f)] = DemoPieceTemplate(Chess::Figure(f));
    auto& main = demo.AddComponent<Demo::Main>();
    main.uiEngine = &engine;
    main.cell = &cellLabel;
    main.brightSquare = &brightSquare;
}

} // namespace Content
