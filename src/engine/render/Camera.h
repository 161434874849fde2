#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Ray.h"
#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Scene;

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

// A view of the scene from its object's world position and rotation: it looks along local +Z with
// local +Y at the top of the view and local +X to the right. Screen points are pixels with the
// origin at the bottom left; the screen is the runtime's screen size.
class Camera : public Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    float depth = 0.0f;            // cameras draw in increasing depth; the later one is on top
    Rect viewportRect{0, 0, 1, 1}; // normalised part of the screen it draws into
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rgba backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu; // layers it draws
    bool isMain = false;                     // counts as main even without the tag

    // The first active and enabled camera, in hierarchy order, that is tagged "MainCamera" or
    // flagged main; nullptr when there is none.
    static Camera* Main();
    static Camera* Main(const Scene& scene);
    // Active and enabled cameras by increasing depth; equal depths keep hierarchy order.
    static std::vector<Camera*> AllCameras();
    static std::vector<Camera*> AllCameras(const Scene& scene);

    Vec2i ScreenSize() const;
    Rect PixelRect() const;
    float Aspect() const;

    // World to eye space. The eye space is OpenGL's (x right, y up, looking down -z); since the
    // camera's own frame has +Z forward, this matrix mirrors z and so flips triangle winding.
    Mat4 ViewMatrix() const;
    // Eye space to OpenGL clip space (z in -1..1) for this camera's aspect, or for a given one.
    Mat4 ProjectionMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    // x, y in pixels; z is the distance in front of the camera along its forward axis.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // x, y in pixels; z the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // x, y in 0..1 over the camera's viewport; z as above.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // A ray from the near plane through the pixel (z of the point is ignored).
    Ray ScreenPointToRay(Vec3 screenPoint) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const { return ScreenPointToRay(Vec3(screenPoint, 0.0f)); }

    bool IsMainCandidate() const;

    void RecordShown(ShownRecord& record) const override;

private:
    Vec2 ScreenToViewport(Vec2 screen) const;
    // The point at viewport coordinates (0..1) at `distance` along the forward axis.
    Vec3 ViewportToWorld(Vec2 viewport, float distance) const;
};

} // namespace Engine
