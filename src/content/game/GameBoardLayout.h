#pragma once

#include "engine/util/Math.h"

namespace Content::GameBoardLayout {

// The board lies in the X-Z plane with its squares on x and z in -4..4 and the playing surface at
// y = 0. White sits at +X, so rank 1 is at x = 3.5; seen from there file a is on the left, at -Z.
inline constexpr Engine::Vec2 startPos{3.5f, -3.5f}; // world x and z of a1
inline constexpr Engine::Vec2 delta{-1.0f, 1.0f};    // one rank along x, one file along z

// Each captured row is a zigzag of 16 slots along Z in two lines, so that full-size figures stand
// clear of each other and still fit beside the board. The black figures White took stand on White's
// side (+X), the white ones on Black's side; each row fills from its owner's left.
inline constexpr float killedInnerX = 5.1f;
inline constexpr float killedOuterX = 5.95f;
inline constexpr float killedFirstZ = -3.75f;
inline constexpr float killedStepZ = 0.5f;

// Where the slot for the i-th captured figure of a colour stands.
inline Engine::Vec3 KilledSlot(bool whiteFigures, int i) {
    const float x = (i % 2 == 0) ? killedInnerX : killedOuterX;
    const float z = killedFirstZ + killedStepZ * float(i);
    return whiteFigures ? Engine::Vec3(-x, 0.0f, -z) : Engine::Vec3(x, 0.0f, z);
}

} // namespace Content::GameBoardLayout
