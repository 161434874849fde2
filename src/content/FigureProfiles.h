#pragma once

#include "content/LatheMesh.h"

#include <vector>

namespace Content::FigureProfiles {

// The turned shapes of the figures, in board squares: each stands on y = 0 and is revolved about Y.
// The heights follow a classic tournament set: pawn 0.92, rook 1.08, knight 1.42, bishop 1.52,
// queen 1.74, king 1.90; the widest bases are about three quarters of a square.
std::vector<ProfilePoint> Pawn();
std::vector<ProfilePoint> Rook(); // top rows weighted for the crenellation warp
std::vector<ProfilePoint> Bishop();
std::vector<ProfilePoint> Queen(); // crown rim weighted for the coronet points
std::vector<ProfilePoint> King();
std::vector<ProfilePoint> KnightBase();

// The knight's head seen from its right side, facing +X, counter-clockwise.
std::vector<Engine::Vec2> KnightHead();
// The mane along the back of the neck (clockwise; the extrusion takes either winding).
std::vector<Engine::Vec2> KnightMane();
// The king's cross, centred on x = 0, counter-clockwise.
std::vector<Engine::Vec2> KingCross();

// Rook crenellations: band heights and the notch pattern.
constexpr float RookTop = 1.08f;
constexpr float RookBandBase = 0.99f;
constexpr float RookNotchDepth = 0.075f;
constexpr int RookMerlons = 6;

// Queen coronet.
constexpr int QueenPoints = 8;
constexpr float QueenPointHeight = 0.075f;

} // namespace Content::FigureProfiles
