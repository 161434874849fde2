/*
 * Places the main camera so that the board's bounding sphere fits its view, on a repeating timer
 * that Awake starts. Each run recomputes the place from the current bounds.
 */
#include "game/visual/CameraFixer.h"

#include "engine/core/SceneObject.h"
#include "engine/util/Rotation.h"

#include <cmath>

void CameraFixer::Awake() {
    cam = Engine::Camera::Main();
    InvokeRepeating("SnapCamera", FirstSnapDelay, SnapPeriod, [this] { SnapCamera(); });
}

void CameraFixer::SnapCamera() {
    Engine::Camera* main = Engine::Camera::Main();
    // Skips this run if anything is missing; the timer tries again.
    if (!main || !board || !cam) return;
    const Engine::Vec3 extents = board->WorldBounds().extents;
    const float s = std::sin(0.5f * glm::radians(cam->fieldOfView));
    const Engine::Vec3 target = board->Object().Position();
    const Engine::Vec3 offset = cam->Object().Position() - target;
    const float distance = glm::length(offset);
    const Engine::Vec3 dir = distance > 1e-5f ? offset / distance : Engine::Vec3(0.0f);
    // A sphere of radius r fits a cone of half-angle a at distance r / sin(a): radius 5 and a 60
    // degree view give 5 * 1.6 / 0.5 = 16.
    const float d = glm::length(extents) * Margin / s;
    // Measured from the board, so a board away from the origin is framed as well as one on it.
    Engine::SceneObject& moved = main->Object();
    moved.SetPosition(target + dir * d);
    moved.SetRotation(Engine::Rotation::LookRotation(target - moved.Position(), Engine::Vec3(0, 1, 0)));
}
