#pragma once

#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

namespace Content {

struct CameraSpot {
    Engine::Vec3 position;
    Engine::Quat rotation;
};

// Where the scene's 2D camera looks down from, above the board's centre.
inline constexpr float Camera2DHeight = 20.0f;

// The box the views must show whole: the board with its frame, both captured rows and the figures
// standing on them.
struct BoardViewBox {
    Engine::Vec3 min, max;
};
BoardViewBox GameBoardViewBox();

// The 3D camera's place on White's side (+X), looking down by `pitch` degrees with the vertical
// field of view `fieldOfView`, such that the box fills `area` (a part of a screen of `screenSize`,
// in the same units) as far as it can, centred in it.
CameraSpot FitWhitesCameraSpot(Engine::Rect area, Engine::Vec2 screenSize, float fieldOfView, float pitch);
// The same place half a turn round the board's centre, for Black's side.
CameraSpot BlacksSpotOf(const CameraSpot& white);

// The vertical field of view from Camera2DHeight with which the straight-down view, centred on the
// board, keeps the box inside `area` from either side.
float Fit2DFieldOfView(Engine::Rect area, Engine::Vec2 screenSize);

// Where a world point shows on a screen of `screenSize` through a camera at `spot` (x, y in the
// screen's units from the bottom-left; z the depth in front of the camera).
Engine::Vec3 ProjectThrough(const CameraSpot& spot, float fieldOfView, Engine::Vec2 screenSize,
                            Engine::Vec3 world);

} // namespace Content
