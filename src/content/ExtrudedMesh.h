#pragma once

#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace Content {

// Thickens a flat outline in the X-Y plane into a closed solid between z = -halfDepth and +halfDepth,
// with its edges rounded over `bevel` in `bevelSteps` steps. The outline is a simple polygon
// (either winding) with features wider than twice the bevel. Corners turning by more than about 40
// degrees stay crisp; the rest is shaded smooth. The flat faces are cut into triangles no longer than
// `capEdge` times the outline's diagonal, so that a later bend of the faces stays smooth.
Engine::Mesh ExtrudedMesh(std::span<const Engine::Vec2> outline, float halfDepth, float bevel,
                          int bevelSteps = 3, float capEdge = 0.08f);

// Triangle indices (counter-clockwise) covering a simple counter-clockwise polygon, by ear clipping.
std::vector<std::uint32_t> TriangulatePolygon(std::span<const Engine::Vec2> polygon);

// A closed smooth curve through the control points (Catmull-Rom), `steps` points per span.
std::vector<Engine::Vec2> SmoothClosedCurve(std::span<const Engine::Vec2> controls, int steps);

// The polygon moved inwards by `distance` (outwards when negative), corners along their bisectors.
std::vector<Engine::Vec2> OffsetPolygon(std::span<const Engine::Vec2> polygon, float distance);

// Twice the signed area: positive for a counter-clockwise polygon.
float SignedArea2(std::span<const Engine::Vec2> polygon);

} // namespace Content
