#pragma once

#include "engine/util/Math.h"

namespace Engine::Rotation {

// Euler angles are degrees (x, y, z) applied as a turn about z, then about x, then about y, so a
// camera with (90, 0, 0) looks straight down with the top of its view towards world +Z.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

// The inverse of Euler: x in [-90, 90] folded into [0, 360), y and z in [0, 360). In gimbal lock
// (x = +-90) the whole turn about the vertical goes to y and z is 0.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

// Local +Z is forward, +Y up and +X right, for objects and cameras alike.
inline Vec3 Forward(Quat q) {
    return q * Vec3(0, 0, 1);
}
inline Vec3 Up(Quat q) {
    return q * Vec3(0, 1, 0);
}
inline Vec3 Right(Quat q) {
    return q * Vec3(1, 0, 0);
}

// The rotation whose forward is `forward` and whose up leans towards `up`. A zero forward gives
// the identity; a forward parallel to `up` keeps forward exact and picks a perpendicular up.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

// Spherical interpolation along the shorter arc; t is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

// Degrees between two rotations: 2 acos(min(|dot|, 1)), and exactly 0 when the clamped dot is above
// 1 - 1e-6, so that nearly equal rotations compare as equal instead of as a tiny noisy angle.
float Angle(Quat a, Quat b);

// Turns `from` towards `to` by at most maxDegrees; reaches `to` exactly when it is that close.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace Engine::Rotation
