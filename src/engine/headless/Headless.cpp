#include "engine/headless/Headless.h"

#include "engine/headless/HeadlessUi.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {
// Frame ends are whole multiples of 1/60 s; the slack lets Advance(0.5) include frame 30.
constexpr double FrameSlack = 1e-9;

TempFolder FolderUnless(const std::filesystem::path& storeFile) {
    return storeFile.empty() ? TempFolder("headless-store") : TempFolder();
}
} // namespace

Headless::Headless(Vec2i screenSize, std::filesystem::path storeFile)
    : TempFolder(FolderUnless(storeFile)),
      Runtime(screenSize, storeFile.empty() ? TempFolder::Path() / "store.sqlite" : std::move(storeFile)) {}

void Headless::RunFrame() {
    releasePending = false;
    Step(1.0 / FramesPerSecond);
    ++frames;
    target = std::max(target, VirtualTime());
}

void Headless::Advance(double seconds) {
    if (!(seconds >= 0)) throw std::invalid_argument("Advance needs a time of zero or more seconds");
    // Tests pass floats: 0.7f is 0.69999998 s and would miss the frame at 0.7 s. Whole microseconds
    // keep what the test meant without letting errors pile up over many calls.
    target += std::round(seconds * 1e6) / 1e6;
    while (double(frames + 1) / FramesPerSecond <= target + FrameSlack) RunFrame();
}

void Headless::StepFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Headless::DeliverPendingRelease() {
    // The last tap's release has not been seen yet; it gets its own frame so this tap begins clean.
    if (releasePending) RunFrame();
}

void Headless::Tap(Vec2 screenPoint) {
    DeliverPendingRelease();
    Input().MouseMove(screenPoint);
    Input().TouchDown(0, screenPoint);
    Input().MouseDown(0, screenPoint);
    RunFrame();
    Input().TouchUp(0, screenPoint);
    Input().MouseUp(0, screenPoint);
    releasePending = true;
}

void Headless::TapWorld(Vec3 worldPoint) {
    Engine::TapWorld(*this, worldPoint);
}

bool Headless::Click(const Component& widget) {
    return Engine::Click(*this, widget);
}

} // namespace Engine
