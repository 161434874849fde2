#pragma once

#include <cstdint>

namespace Engine {

// The runtime's time: advanced once per frame by the real time that passed, scaled by timeScale.
struct Clock {
    double now = 0;         // scaled seconds since the runtime started
    double unscaledNow = 0; // real seconds since the runtime started
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    // A frame that took longer (a long search, a debugger stop) counts as this long, so time and
    // the fixed steps do not leap ahead.
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace Engine
