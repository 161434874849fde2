#pragma once

#include <cstdint>

namespace Engine {

// The current runtime's clock, for behaviours. Calling these without a runtime throws
// std::logic_error.
class Time {
public:
    // Scaled seconds of this frame; inside FixedUpdate the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since the runtime started.
    static double Now();
    static double UnscaledTime();
    static float TimeScale();
    // Negative values count as 0.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static std::uint64_t FrameCount();
};

} // namespace Engine
