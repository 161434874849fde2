#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

#include <optional>
#include <vector>

namespace Engine {

class Camera;
class Graphic;
class Ray;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

// The root of a widget tree. A screen-space canvas covers the screen and is laid out in canvas
// units: the screen size divided by a scale factor that maps the reference resolution onto the
// screen, matching its width (match 0), its height (match 1) or a blend. A world-space canvas is a
// rectangle (its RectTransform, in canvas units) in its object's local x-y plane, so the object's
// world matrix carries canvas units into the world; its event camera turns clicks into rays.
class Canvas : public Behaviour {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    Vec2 referenceResolution{1080.0f, 1920.0f}; // zero: one canvas unit per pixel
    float matchWidthOrHeight = 0.0f;
    int sortOrder = 0;       // higher draws later, on top; equal orders keep hierarchy order
    Ref<Camera> eventCamera; // world-space only; the main camera when unset

    void Awake() override;

    // Pixels per canvas unit on the runtime's screen (1 for world-space canvases).
    float ScaleFactor() const;
    static float ScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);

    // The canvas's own rectangle in canvas units: (0, 0) to the scaled screen size for screen
    // space; the RectTransform's rectangle around the object's origin for world space.
    Rect CanvasRect() const;
    // Canvas units (x, y, 0) to screen pixels (screen space) or to the world (world space).
    Mat4 CanvasToScreenOrWorld() const;

    Camera* EventCamera() const;
    // Where a screen point falls on the canvas, in canvas units; none when a world-space canvas
    // is missed (no camera, the ray parallel to or pointing away from its plane).
    std::optional<Vec2> CanvasPointOf(Vec2 screenPoint) const;
    // Screen pixels of a point given in canvas units; none when it is behind the event camera.
    std::optional<Vec2> ScreenPointOf(Vec2 canvasPoint) const;

    // Drawn widgets of this canvas in draw order (hierarchy order; later on top): active and
    // enabled, with every canvas between them and this one enabled.
    std::vector<Graphic*> Graphics() const;

    // The root canvases of the scene to draw, in draw order: active, enabled, and ordered by sort
    // order, then hierarchy. Screen-space canvases go over world-space ones whatever the order.
    static std::vector<Canvas*> RootCanvases(const class Scene& scene);

    // A widget counts only inside a canvas, and only while every canvas above it is enabled.
    static bool IsUnderEnabledCanvas(const SceneObject& object);

    void RecordShown(ShownRecord& record) const override;
};

} // namespace Engine
