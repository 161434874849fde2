#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <span>

namespace Content {

// One control point of a profile in the (radius, height) half-plane. A sharp point is a crease in
// the surface; between sharp points the profile is a smooth spline through the control points.
// `weight` is carried along the spline for a warp to use (0 where the warp should not act).
struct ProfilePoint {
    float r = 0;
    float y = 0;
    bool sharp = false;
    float weight = 0;
    float density = 1; // how much finer than `maxStep` the spline is sampled from here to the next point
};

struct LatheOptions {
    int segments = 64;     // steps around the axis
    float maxStep = 0.02f; // longest spline step along the profile
    // After sampling, a ring whose points (warped, too) all lie within this distance of the straight
    // lines between the rings kept either side is dropped (0 keeps them all): straight and gently
    // curved stretches need few rings, and the normals still come from the finely sampled surface, so
    // the shading stays smooth.
    float tolerance = 0.0f;
    // Moves a point of the revolved surface, given its angle about the axis and the profile weight:
    // notches, slits and crown points that a pure revolution cannot make. Normals then follow from the
    // warped surface.
    std::function<Engine::Vec3(Engine::Vec3 position, float angle, float weight)> warp;
};

// Revolves a profile about the Y axis. The profile starts and ends on the axis (r = 0), bottom first,
// so the surface is closed; triangles wind counter-clockwise seen from outside.
Engine::Mesh LatheMesh(std::span<const ProfilePoint> profile, const LatheOptions& options = {});

// The profile points themselves after spline sampling, for silhouettes and tests.
std::vector<ProfilePoint> SampleProfile(std::span<const ProfilePoint> profile, float maxStep);

} // namespace Content
