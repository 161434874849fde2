#include "content/game/GamePanelsCameras.h"

#include "content/game/GameBoardLayout.h"
#include "engine/util/Rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Content {

namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr float frameHalf = 4.5f;
constexpr float figureRadius = 0.45f;
constexpr float figureHeight = 1.15f;
constexpr float boardBottom = -0.3f;

float TanHalf(float degrees) {
    return std::tan(degrees * std::numbers::pi_v<float> / 360.0f);
}

std::array<Vec3, 8> Corners(const BoardViewBox& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[std::size_t(i)] = {(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                   (i & 4) ? box.max.z : box.min.z};
    return corners;
}

} // namespace

BoardViewBox GameBoardViewBox() {
    const float x = GameBoardLayout::killedOuterX + figureRadius;
    return {{-x, boardBottom, -frameHalf}, {x, figureHeight, frameHalf}};
}

Vec3 ProjectThrough(const CameraSpot& spot, float fieldOfView, Vec2 screenSize, Vec3 world) {
    const Vec3 v = world - spot.position;
    const Vec3 right = Engine::Rotation::Right(spot.rotation), up = Engine::Rotation::Up(spot.rotation),
               forward = Engine::Rotation::Forward(spot.rotation);
    const float depth = glm::dot(v, forward);
    const float tanV = TanHalf(fieldOfView), tanH = tanV * screenSize.x / screenSize.y;
    const float ndcX = glm::dot(v, right) / (depth * tanH), ndcY = glm::dot(v, up) / (depth * tanV);
    return {(ndcX + 1.0f) * 0.5f * screenSize.x, (ndcY + 1.0f) * 0.5f * screenSize.y, depth};
}

CameraSpot FitWhitesCameraSpot(Engine::Rect area, Vec2 screenSize, float fieldOfView, float pitch) {
    CameraSpot spot;
    // Looking towards -X, from White's side, tilted down.
    spot.rotation = Engine::Rotation::Euler(pitch, -90.0f, 0.0f);
    const Vec3 right = Engine::Rotation::Right(spot.rotation), up = Engine::Rotation::Up(spot.rotation),
               forward = Engine::Rotation::Forward(spot.rotation);
    const std::array<Vec3, 8> corners = Corners(GameBoardViewBox());
    const float tanV = TanHalf(fieldOfView), tanH = tanV * screenSize.x / screenSize.y;
    float distance = 25.0f, shiftX = 0.0f, shiftY = 0.0f;
    // The picture's size goes nearly with 1 / distance and its place nearly with the shifts, so a
    // few rounds of correcting both settle on the fit.
    for (int round = 0; round < 200; ++round) {
        spot.position = -forward * distance + right * shiftX + up * shiftY;
        Vec2 lo(1e9f), hi(-1e9f);
        for (const Vec3& c : corners) {
            const Vec3 p = ProjectThrough(spot, fieldOfView, screenSize, c);
            lo = glm::min(lo, Vec2(p));
            hi = glm::max(hi, Vec2(p));
        }
        const float scale = std::max((hi.x - lo.x) / area.width, (hi.y - lo.y) / area.height);
        const Vec2 off = (lo + hi) * 0.5f - area.Center();
        shiftX += off.x / screenSize.x * 2.0f * tanH * distance;
        shiftY += off.y / screenSize.y * 2.0f * tanV * distance;
        distance *= scale;
        if (std::abs(scale - 1.0f) < 1e-5f && glm::length(off) < 1e-3f) break;
    }
    spot.position = -forward * distance + right * shiftX + up * shiftY;
    return spot;
}

CameraSpot BlacksSpotOf(const CameraSpot& white) {
    const Engine::Quat halfTurn = Engine::Rotation::AngleAxis(180.0f, Vec3(0, 1, 0));
    return {halfTurn * white.position, halfTurn * white.rotation};
}

float Fit2DFieldOfView(Engine::Rect area, Vec2 screenSize) {
    const BoardViewBox box = GameBoardViewBox();
    const Vec2 centre = screenSize * 0.5f;
    // The view is centred on the board, so only the area's narrower side of the centre counts. The
    // board's length (world X) runs up the screen, its width (world Z) across.
    const float up = std::min(area.y + area.height - centre.y, centre.y - area.y) / centre.y;
    const float across = std::min(area.x + area.width - centre.x, centre.x - area.x) / centre.x;
    const float aspect = screenSize.x / screenSize.y;
    // Half the view's height in world units at the board.
    const float halfHeight = std::max(box.max.x / up, box.max.z / (aspect * across));
    return 2.0f * std::atan(halfHeight / Camera2DHeight) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace Content
