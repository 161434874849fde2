/*
 * Turns a camera's fields and its object's pose into matrices and point conversions, and looks up
 * the cameras of a scene. Screen conversions go through viewport coordinates. World to screen uses
 * the matrices, while the way back builds the point from the object's axes without inverting them,
 * so the two paths must change together. The pixel rectangle and aspect are worked out from the
 * screen size on each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ShownRecord.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

const Scene& CurrentScene() {
    return Runtime::Current().GetScene();
}

} // namespace

// Leaves out isMain, which decides what Main() finds and plays no part in the matrices.
void Camera::RecordShown(ShownRecord& record) const {
    record.Add(IsEnabled());
    record.Add(fieldOfView);
    record.Add(nearClipPlane);
    record.Add(farClipPlane);
    record.Add(orthographic);
    record.Add(orthographicSize);
    record.Add(depth);
    record.Add(viewportRect);
    record.Add(clearFlags);
    record.Add(backgroundColor);
    record.Add(cullingMask);
}

bool Camera::IsMainCandidate() const {
    return IsActiveAndEnabled() && (isMain || Object().CompareTag(MainCameraTag));
}

// Returns nullptr when there is no runtime, so it can be asked before one exists.
Camera* Camera::Main() {
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? Main(runtime->GetScene()) : nullptr;
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.FindComponents<Camera>())
        if (camera->IsMainCandidate()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    return AllCameras(CurrentScene());
}

std::vector<Camera*> Camera::AllCameras(const Scene& scene) {
    std::vector<Camera*> cameras = scene.FindComponents<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->IsActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Vec2i Camera::ScreenSize() const {
    return Object().GetScene().GetRuntime().ScreenSize();
}

Rect Camera::PixelRect() const {
    const Vec2i screen = ScreenSize();
    // On an 800 by 600 screen, a viewport of {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}.
    return {viewportRect.x * float(screen.x), viewportRect.y * float(screen.y),
            viewportRect.width * float(screen.x), viewportRect.height * float(screen.y)};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // A screen of no height gets aspect 1 instead of a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    // Scale is left out on purpose: a scaled parent must not squash the view.
    const Mat4 pose = glm::translate(Mat4(1.0f), Object().Position()) * glm::mat4_cast(Object().Rotation());
    // The inverse pose acts first and gives camera space with +Z forward; the scale then negates
    // z. A point 5 units ahead ends at z = -5, where the projections expect it.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(Aspect());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float h = orthographicSize;
        // A size of 5 at aspect 2 shows 10 units of height and 20 of width.
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    // Measured along the forward axis rather than taken from clip z, so it is linear in world
    // units, negative behind the camera, and fit to hand back to ScreenToWorldPoint.
    const float distance = glm::dot(world - Object().Position(), Object().Forward());
    // A point in the camera's own plane has no perspective image; put it at the centre.
    if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, distance};
    // The division by w gives -1..1 across the view, which is then moved to 0..1. Points outside
    // the view are not clamped.
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, distance};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ViewportToWorld(Vec2 viewport, float distance) const {
    // Maps 0..1 to -1..1, so the centre 0.5 becomes 0 and adds no sideways offset.
    const Vec2 ndc = viewport * 2.0f - 1.0f;
    const float aspect = Aspect();
    float halfHeight, halfWidth;
    if (orthographic) {
        halfHeight = orthographicSize;
        halfWidth = halfHeight * aspect;
    } else {
        // The perspective view widens with distance: at 60 degrees and distance 10 the half height
        // is tan(30°) * 10, about 5.77.
        halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * distance;
        halfWidth = halfHeight * aspect;
    }
    return Object().Position() + Object().Right() * (ndc.x * halfWidth) +
           Object().Up() * (ndc.y * halfHeight) + Object().Forward() * distance;
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
    const Rect r = PixelRect();
    // A screen of no size (a minimised window) maps everything to the centre instead of to NaN.
    if (r.width <= 0 || r.height <= 0) return {0.5f, 0.5f};
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorld(ScreenToViewport(Vec2(screen.x, screen.y)), screen.z);
}

Ray Camera::ScreenPointToRay(Vec3 screenPoint) const {
    const Vec2 viewport = ScreenToViewport(Vec2(screenPoint.x, screenPoint.y));
    const Vec3 nearPoint = ViewportToWorld(viewport, nearClipPlane);
    // Orthographic rays are parallel; perspective ones fan out from the camera's position. Both
    // start on the near plane, so hit distances count from there and not from the camera.
    if (orthographic) return Ray(nearPoint, Object().Forward());
    return Ray(nearPoint, nearPoint - Object().Position());
}

} // namespace Engine
