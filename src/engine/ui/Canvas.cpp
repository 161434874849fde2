/*
 * Converts between screen pixels, canvas units and the world, and picks which canvases and
 * graphics are drawn and in what order. For screen-space canvases, CanvasRect,
 * CanvasToScreenOrWorld and both point conversions rest on the same ScaleFactor, so they agree
 * with each other. World-space canvases use the object's world matrix instead, with the event
 * camera for point conversion. The screen size is read from the runtime on each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ShownRecord.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Canvas::RecordShown(ShownRecord& record) const {
    record.Add(IsEnabled());
    record.Add(renderMode);
    record.Add(referenceResolution);
    record.Add(matchWidthOrHeight);
    record.Add(sortOrder);
}

void Canvas::Awake() {
    // Clicks reach widgets through the runtime's event system; make sure there is one.
    GetRuntime().Service<EventSystem>();
}

float Canvas::ScaleFactor(Vec2 screenSize, Vec2 reference, float match) {
    // Guards the divisions and logarithms below; the factor stays above zero, so callers can
    // divide by it.
    if (reference.x <= 0 || reference.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    // Blending in log space keeps a half-way match fair: twice as wide and half as high gives 1.
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // With a reference of 1080x1920 and a screen of 2160x1920 the logs are 1 and 0: match 0 gives
    // 2, match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::ScaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
    const Vec2i screen = Object().GetScene().GetRuntime().ScreenSize();
    return ScaleFactor(Vec2(float(screen.x), float(screen.y)), referenceResolution, matchWidthOrHeight);
}

Rect Canvas::CanvasRect() const {
    if (renderMode == CanvasRenderMode::ScreenSpace) {
        const Vec2i screen = Object().GetScene().GetRuntime().ScreenSize();
        const float scale = ScaleFactor();
        return {0, 0, float(screen.x) / scale, float(screen.y) / scale};
    }
    // The parent rectangle is empty, so the result does not depend on the screen; without a
    // RectTransform a default one stands in.
    if (const auto* own = GetComponent<RectTransform>()) return own->RectIn(Rect{});
    return RectTransform{}.RectIn(Rect{});
}

Mat4 Canvas::CanvasToScreenOrWorld() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return Object().WorldMatrix();
    const float scale = ScaleFactor();
    return glm::scale(Mat4(1.0f), Vec3(scale, scale, 1.0f));
}

Camera* Canvas::EventCamera() const {
    if (Camera* camera = eventCamera.Get()) return camera;
    return Camera::Main(Object().GetScene());
}

std::optional<Vec2> Canvas::CanvasPointOf(Vec2 screenPoint) const {
    if (renderMode == CanvasRenderMode::ScreenSpace) return screenPoint / ScaleFactor();
    const Camera* camera = EventCamera();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    // In local space the canvas is the plane z = 0. A w of 1 applies the translation to the
    // origin, and 0 keeps it out of the direction.
    const Vec3 origin = Vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const Vec3 direction = Vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    if (std::abs(direction.z) < 1e-9f) return std::nullopt;
    // Solves origin.z + t * direction.z = 0: from z = -10 with a direction z of 2, t is 5. A
    // negative t means the plane lies behind the ray's start.
    const float t = -origin.z / direction.z;
    if (t < 0) return std::nullopt;
    const Vec3 p = origin + direction * t;
    return Vec2(p.x, p.y);
}

std::optional<Vec2> Canvas::ScreenPointOf(Vec2 canvasPoint) const {
    if (renderMode == CanvasRenderMode::ScreenSpace) return canvasPoint * ScaleFactor();
    const Camera* camera = EventCamera();
    if (!camera) return std::nullopt;
    const Vec3 world = Vec3(Object().WorldMatrix() * glm::vec4(canvasPoint, 0.0f, 1.0f));
    const Vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0) return std::nullopt;
    return Vec2(screen.x, screen.y);
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> graphics = Object().GetComponentsInChildren<Graphic>();
    // Graphics that belong to another canvas are dropped; erasing keeps the order of the rest,
    // which is the draw order.
    std::erase_if(graphics, [this](const Graphic* g) { return !g->IsShown() || g->GetCanvas() != this; });
    return graphics;
}

bool Canvas::IsUnderEnabledCanvas(const SceneObject& object) {
    bool underCanvas = false;
    // Starts at the object itself and climbs to the top, because one disabled canvas at any level
    // hides the widget even if a nearer one is enabled.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) {
            if (!canvas->IsEnabled()) return false;
            underCanvas = true;
        }
    return underCanvas;
}

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> canvases = scene.FindComponents<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) {
        return !c->IsActiveAndEnabled() || RectTransform::RootCanvasOf(c->Object()) != c;
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->renderMode == CanvasRenderMode::ScreenSpace;
        const bool bOverlay = b->renderMode == CanvasRenderMode::ScreenSpace;
        // World-space canvases sort first and so are drawn beneath: one with sortOrder 5 still
        // comes before a screen-space one with 0.
        if (aOverlay != bOverlay) return bOverlay;
        return a->sortOrder < b->sortOrder;
    });
    return canvases;
}

} // namespace Engine
