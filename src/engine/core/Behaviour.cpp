/*
 * Connects a behaviour to its runtime: enabling goes through Runtime::Refresh, while delayed calls
 * and routines go to the scheduler. The runtime is reached through the object and its scene, so
 * these calls must not be made in a constructor, where the object is not yet set.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"

#include <algorithm>

namespace Engine {

Runtime& Behaviour::GetRuntime() const {
    return Object().GetScene().GetRuntime();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // May run OnEnable or OnDisable before returning. Disabling alone neither pauses delayed calls
    // nor stops routines; that depends on the object being inactive or destroyed.
    GetRuntime().Refresh(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && Object().IsActiveInHierarchy() && !Object().IsDestroyed();
}

namespace {
void Schedule(Behaviour& owner, bool paused, double pausedSince, std::string name, float first, double period,
              std::function<void()> call) {
    if (owner.Object().IsDestroyed()) return;
    Runtime& runtime = owner.GetRuntime();
    // While the object is inactive the countdown stands still, so count from the moment it paused.
    const double from = paused ? pausedSince : runtime.GetClock().now;
    // Paused at 10, a 2-second call is filed for 12 even if the clock reads 15; Refresh passes
    // pausedSince to the scheduler's Resume later. A negative delay counts as 0.
    runtime.GetScheduler().Invoke(&owner, std::move(name), from + std::max(0.0f, first), period,
                                  std::move(call));
}
} // namespace

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> call) {
    // The period of -1 sets a single call apart from a repeating one, whose period is never below
    // 0.
    Schedule(*this, paused, pausedSince, std::move(name), seconds, -1.0, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, float firstSeconds, float periodSeconds,
                                std::function<void()> call) {
    Schedule(*this, paused, pausedSince, std::move(name), firstSeconds, std::max(0.0, double(periodSeconds)),
             std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) {
    GetRuntime().GetScheduler().CancelInvoke(*this, &name);
}

void Behaviour::CancelInvoke() {
    // A null name matches by owner alone, whatever the call's name.
    GetRuntime().GetScheduler().CancelInvoke(*this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return GetRuntime().GetScheduler().IsInvoking(*this, &name);
}

bool Behaviour::IsInvoking() const {
    return GetRuntime().GetScheduler().IsInvoking(*this, nullptr);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Only the object's state counts: a disabled behaviour on an active object may still start
    // routines.
    if (!Object().IsActiveInHierarchy() || Object().IsDestroyed()) {
        // As an engine would: the routine could never run, and a silent refusal hides the mistake.
        Log::Error("Routine not started: \"" + Object().Name() + "\" is inactive or destroyed");
        return {};
    }
    return GetRuntime().GetScheduler().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    // Only the handle is passed on, so nothing here checks that the routine belongs to this
    // behaviour.
    GetRuntime().GetScheduler().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    GetRuntime().GetScheduler().StopAll(*this);
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return GetRuntime().GetScheduler().IsRunning(handle);
}

} // namespace Engine
