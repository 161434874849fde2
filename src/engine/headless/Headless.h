#pragma once

#include "engine/core/Runtime.h"
#include "engine/headless/TempFolder.h"
#include "engine/util/Math.h"

#include <cstdint>
#include <filesystem>

namespace Engine {

class Component;

// The runtime on a virtual clock at 60 frames per second, for tests: nothing waits on the wall
// clock. Frame n ends at n/60 s of virtual time.
//
// Its store is on `storeFile` when one is given (to keep data from one runtime to the next), else
// in a fresh temporary folder of its own that goes with it. The folder is the first base, so it is
// made before the runtime and removed only after the runtime has closed the store.
class Headless : private TempFolder, public Runtime {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Headless(Vec2i screenSize = {1080, 1920}, std::filesystem::path storeFile = {});

    // Runs every frame that ends within the next `seconds` of virtual time. Fractions carry over:
    // Advance(0.01) twice runs the frame at 1/60 s on the second call.
    void Advance(double seconds);
    void StepFrames(int frames = 1);

    // A finger and the left mouse button go down at the point in the next frame and up in the
    // frame after (delivered with whatever runs next). Runs the frame of the press; until the next
    // frame UI::PressTakenThisFrame() tells whether the UI took it.
    void Tap(Vec2 screenPoint);
    // Shortcuts to HeadlessUi.h: a tap where the main camera shows the point, and a tap on the
    // widget's centre (true when the press reached the widget's control).
    void TapWorld(Vec3 worldPoint);
    bool Click(const Component& widget);

    std::uint64_t Frames() const { return frames; }
    double VirtualTime() const { return double(frames) / FramesPerSecond; }

private:
    void RunFrame();
    void DeliverPendingRelease();

    std::uint64_t frames = 0;
    double target = 0;
    bool releasePending = false;
};

} // namespace Engine
