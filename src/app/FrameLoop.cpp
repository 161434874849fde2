#include "app/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Frontend {

namespace {

// Whole milliseconds, rounded up, so that what falls due has fallen due when the wait ends.
Uint32 Milliseconds(double seconds) {
    return Uint32(std::clamp(std::ceil(seconds * 1000.0), 0.0, 1e6));
}

} // namespace

FrameLoop::FrameLoop(App& app, Waiter& waiter) : app(app), waiter(waiter), last(waiter.Now()) {}

void FrameLoop::RunOnce() {
    const double started = waiter.Now();
    const float dt = float(started - last);
    last = started;
    const bool drew = app.FrameOnDemand(dt);
    if (drew) {
        app.Present();
        ++framesDrawn;
    }
    ++steps;

    const double spent = waiter.Now() - started;
    const double wanted = std::min(app.Source().SecondsUntilNextFrame(), LongestSleep) - spent;
    // A swap that waited for the display has paced this frame already.
    const double pace = drew && app.Vsynced() ? 0.0 : std::max(0.0, FrameInterval - spent);
    if (wanted <= 0) {
        if (pace > 0) waiter.Sleep(pace);
        return;
    }
    // Something falls due before the frame rate would step again: step when it does.
    if (wanted <= pace) {
        waiter.Sleep(wanted);
        return;
    }
    waiter.WaitForEvent(wanted);
    // An event that woke the loop early is handled at the frame rate, not faster.
    const double left = FrameInterval - (waiter.Now() - started);
    if (left > 0) waiter.Sleep(left);
}

void FrameLoop::Run() {
    while (!app.QuitRequested()) RunOnce();
}

double SdlWaiter::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SdlWaiter::Sleep(double seconds) {
    SDL_Delay(Milliseconds(seconds));
}

void SdlWaiter::WaitForEvent(double seconds) {
    SDL_WaitEventTimeout(nullptr, int(Milliseconds(seconds)));
}

} // namespace Frontend
