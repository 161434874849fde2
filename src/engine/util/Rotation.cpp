#include "engine/util/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Engine::Rotation {

namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod of a tiny negative number can round up to exactly 360.
    return d >= 360.0f ? 0.0f : d;
}

} // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat Euler(Vec3 degrees) {
    const Quat qx = glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(glm::radians(degrees.z), Vec3(0, 0, 1));
    // Applied right to left: z first, then x, then y.
    return qy * qx * qz;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]. For R = Ry Rx Rz: R(1,2) = -sin x, R(0,2) = sin y cos x, R(2,2) = cos y cos x,
    // R(1,0) = sin z cos x, R(1,1) = cos z cos x.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return Vec3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / length;
    Vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Looking along `up`: let world +Z stand in for up, so looking straight down matches the
        // Euler angles (90, 0, 0).
        right = glm::cross(std::abs(f.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), f);
    }
    right = glm::normalize(right);
    const Vec3 u = glm::cross(f, right);
    glm::mat3 basis;
    basis[0] = right;
    basis[1] = u;
    basis[2] = f;
    return glm::normalize(glm::quat_cast(basis));
}

Quat Slerp(Quat from, Quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::slerp(from, to, t));
}

float Angle(Quat a, Quat b) {
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return glm::degrees(2.0f * std::acos(dot));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees) return to;
    return Slerp(from, to, maxDegrees / angle);
}

} // namespace Engine::Rotation
