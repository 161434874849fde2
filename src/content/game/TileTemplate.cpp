#include "content/game/TileTemplate.h"

#include "content/game/TileSprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Rotation.h"
#include "game/Layers.h"
#include "game/visual/TileVisual.h"

namespace Content {

namespace {

// The canvas is laid out in hundredths of a square and lies a hair above the
// board, so the tint is drawn over the squares and under the figures.
constexpr float canvasUnits = 100.0f;
constexpr float tintHeight = 0.004f;

} // namespace

Engine::SceneObject& TileTemplate(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Tile");
    root.SetLayer(Layers::Tiles);
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    collider.center = {0.0f, -0.05f, 0.0f};
    collider.size = {1.0f, 0.1f, 1.0f};

    Engine::SceneObject& canvasObject = scene.CreateObject("Canvas", &root);
    canvasObject.SetLocalPosition({0.0f, tintHeight, 0.0f});
    // The canvas's plane is its local x-y; turned a quarter about x it lies flat,
    // facing up.
    canvasObject.SetLocalRotation(Engine::Rotation::Euler(90.0f, 0.0f, 0.0f));
    canvasObject.SetLocalScale(Engine::Vec3(1.0f / canvasUnits));
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.renderMode = Engine::CanvasRenderMode::WorldSpace;
    canvasObject.AddComponent<Engine::RectTransform>().sizeDelta = {canvasUnits, canvasUnits};

    Engine::SceneObject& imageObject = scene.CreateObject("Tint", &canvasObject);
    imageObject.AddComponent<Engine::RectTransform>().Stretch();
    auto& image = imageObject.AddComponent<Engine::Image>();
    image.sprite = TileSprite();
    // Presses on the board go to the game's raycast; a tint that caught them
    // would count as UI.
    image.raycastTarget = false;

    Engine::SceneObject& anchor = scene.CreateObject("Figure anchor", &root);

    auto& tile = root.AddComponent<TileVisual>();
    tile.fxParent = &anchor;
    tile.canvas = &canvas;
    tile.image = &image;
    image.color = tile.defaultTileColor;
    return root;
}

} // namespace Content
