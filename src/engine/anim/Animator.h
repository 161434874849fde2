#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// A state machine of named, timed states. Triggers move it to the state they are bound to; events
// fire when the state's clock passes their time. It animates nothing by itself: a state's `sample`
// hook and its events are how content changes what is shown.
class Animator : public Behaviour {
public:
    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        std::string next;                  // entered when a non-looping state ends; empty: hold the end
        std::function<void(float)> sample; // called with the state's time after every step
    };

    // The first state added is the default one: current from the start and again on every enable.
    State& AddState(std::string name, float length, bool loop = false, std::string next = {});
    const State* FindState(const std::string& name) const;

    void BindTrigger(std::string trigger, std::string stateName);
    void AddEvent(const std::string& stateName, float time, std::function<void()> handler);

    // A trigger stays set until a step consumes it; one without a bound state stays set.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const;

    // Starts the state from its beginning at once. An unknown name changes nothing and returns false.
    bool Play(const std::string& stateName);

    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const { return current >= 0 && CurrentStateName() == name; }
    float StateTime() const { return stateTime; }
    // 0..1 through a non-looping state; laps plus fraction for a looping one.
    float NormalizedTime() const;
    bool StateFinished() const;

    // One step of the animator's clock; Update calls it with the frame's scaled time, and asks for
    // the next frame while the state plays on.
    void Advance(float deltaTime);

    void Update() override;
    // Every enable starts again from the default state, so a panel shown anew plays its opening.
    void OnEnable() override;

private:
    struct Event {
        int state;
        float time;
        std::function<void()> handler;
    };
    struct Binding {
        std::string trigger;
        int state;
    };

    int IndexOf(const std::string& name) const;
    void Enter(int state);
    bool FireEvents(float from, float to, bool includeFrom);

    std::vector<State> states;
    std::vector<Event> events;
    std::vector<Binding> bindings;
    std::vector<std::string> pendingTriggers;
    int current = -1;
    float stateTime = 0.0f;
    float laps = 0.0f;
    bool freshlyEntered = false;
    unsigned entries = 0; // bumped on every state entry, so a step notices an event's Play
};

} // namespace Engine
