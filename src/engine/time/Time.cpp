/*
 * Forwards every static call to the clock of the current runtime, looked up anew on each call, so
 * nothing is cached here. Reads come straight from clock fields, while SetTimeScale goes through
 * the runtime instead of writing the clock itself.
 */
#include "engine/time/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

float Time::DeltaTime() {
    const Clock& c = Runtime::Current().GetClock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Runtime::Current().GetClock().unscaledDeltaTime;
}
double Time::Now() {
    return Runtime::Current().GetClock().now;
}
double Time::UnscaledTime() {
    return Runtime::Current().GetClock().unscaledNow;
}
float Time::TimeScale() {
    return Runtime::Current().GetClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    Runtime::Current().SetTimeScale(scale);
}
float Time::FixedDeltaTime() {
    return Runtime::Current().GetClock().fixedDeltaTime;
}
std::uint64_t Time::FrameCount() {
    return Runtime::Current().GetClock().frameCount;
}

} // namespace Engine
