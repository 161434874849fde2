#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class Runtime;

// A script on a scene object. The runtime calls, in this order: Awake once when its object is
// first active (at creation for an active object), OnEnable each time it becomes active and
// enabled, Start once before its first Update, Update every frame, FixedUpdate every fixed step,
// OnDisable when it stops being active and enabled, OnDestroy when its object is destroyed.
// OnEnable and OnDisable always come in pairs.
class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return awoken; }
    bool HasStarted() const { return started; }

    // Delayed calls on scaled time. The name documents the call and lets CancelInvoke find it; in
    // debug builds, cancelling a name this behaviour never scheduled logs an error, as it is most
    // likely misspelt. They pause while the object is inactive and end with the object.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    // First call after `firstSeconds`, then every `periodSeconds` (at most once per frame).
    void InvokeRepeating(std::string name, float firstSeconds, float periodSeconds,
                         std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Runs the routine at once up to its first wait. Refused (empty handle, routine dropped, an error
    // logged) when the object is inactive or being destroyed. Routines end when their object is
    // deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Stopping an empty handle or a routine that has ended does nothing.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    Runtime& GetRuntime() const;

private:
    friend class Runtime;
    friend class Scene;
    bool enabled = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool awaitingConstruction = false;
    bool paused = false;
    double pausedSince = 0;
    std::uint64_t order = 0;
};

} // namespace Engine
