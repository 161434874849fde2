#pragma once

#include "engine/util/Math.h"

namespace Engine {

class Camera;
class Component;
class Headless;

// Taps a world point where the camera (the main camera when none is given) shows it on the
// screen. std::logic_error when there is no such camera or the point is behind it.
void TapWorld(Headless& runtime, Vec3 world);
void TapWorld(Headless& runtime, Vec3 world, const Camera& camera);

// Taps the centre of a widget through the real input path, so whatever covers the widget gets the
// press instead. Returns whether the press reached the widget's control (the widget itself when it
// is one, else the control it belongs to). std::logic_error when the widget is under no canvas or
// off every camera.
bool Click(Headless& runtime, const Component& widget);

} // namespace Engine
