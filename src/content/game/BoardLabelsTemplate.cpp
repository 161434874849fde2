#include "content/game/BoardLabelsTemplate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Rotation.h"
#include "game/visual/BoardLabels.h"

#include <string>

namespace Content {

namespace {

constexpr float unitsPerSquare = 100.0f;
constexpr int fontSize = 30;
constexpr Engine::Rgba ink{0.93f, 0.91f, 0.86f, 0.92f};
// Just above the frame's top, which is the playing surface's height.
constexpr float height = 0.003f;

void Label(Engine::Scene& scene, Engine::SceneObject& canvas, const std::string& text, Engine::Vec2 at) {
    Engine::SceneObject& o = scene.CreateObject(text, &canvas);
    auto& rect = o.AddComponent<Engine::RectTransform>();
    rect.sizeDelta = {60.0f, 60.0f};
    rect.anchoredPosition = at;
    auto& label = o.AddComponent<Engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = Engine::TextAlignment::MiddleCenter;
    label.color = ink;
    label.raycastTarget = false;
}

// One set, lying flat with the top of its text away from the side it is read from: towards -X for
// White, who sits at +X, and towards +X for Black. a1 is at canvas (-350, -350) from White's side
// and at (350, 350) from Black's.
Engine::SceneObject& Side(Engine::Scene& scene, Engine::SceneObject& parent, bool white, float edge) {
    Engine::SceneObject& o = scene.CreateObject(white ? "White's side" : "Black's side", &parent);
    o.SetLocalPosition({0.0f, height, 0.0f});
    o.SetLocalRotation(Engine::Rotation::Euler(90.0f, 0.0f, white ? 90.0f : -90.0f));
    o.SetLocalScale(Engine::Vec3(1.0f / unitsPerSquare));
    auto& canvas = o.AddComponent<Engine::Canvas>();
    canvas.renderMode = Engine::CanvasRenderMode::WorldSpace;
    o.AddComponent<Engine::RectTransform>().sizeDelta = Engine::Vec2(2.0f * (edge + unitsPerSquare));
    const float sign = white ? 1.0f : -1.0f;
    for (int i = 0; i < 8; ++i) {
        const float along = sign * (float(i) - 3.5f) * unitsPerSquare;
        const std::string file(1, char('a' + i)), rank(1, char('1' + i));
        Label(scene, o, file, {along, -edge});
        Label(scene, o, file, {along, edge});
        Label(scene, o, rank, {-edge, along});
        Label(scene, o, rank, {edge, along});
    }
    return o;
}

} // namespace

Engine::SceneObject& BoardLabelsTemplate(Engine::Scene& scene, float flatWidth) {
    Engine::SceneObject& root = scene.CreateObject("Labels");
    const float edge = (4.0f + 0.5f * flatWidth) * unitsPerSquare;
    auto& labels = root.AddComponent<BoardLabels>();
    labels.whiteSide = &Side(scene, root, true, edge);
    labels.blackSide = &Side(scene, root, false, edge);
    return root;
}

} // namespace Content
