#include "engine/anim/Animator.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {
const std::string noState;
}

Animator::State& Animator::AddState(std::string name, float length, bool loop, std::string next) {
    states.push_back({std::move(name), std::max(0.0f, length), loop, std::move(next), {}});
    if (current < 0) Enter(0);
    return states.back();
}

int Animator::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

const Animator::State* Animator::FindState(const std::string& name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &states[std::size_t(i)];
}

void Animator::BindTrigger(std::string trigger, std::string stateName) {
    bindings.push_back({std::move(trigger), IndexOf(stateName)});
}

void Animator::AddEvent(const std::string& stateName, float time, std::function<void()> handler) {
    const int state = IndexOf(stateName);
    if (state < 0) return;
    // Kept in time order so that one step fires its events in the order they fall.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const Event& e) { return t < e.time; });
    events.insert(at, {state, time, std::move(handler)});
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!IsTriggerSet(trigger)) pendingTriggers.push_back(trigger);
    // The next step consumes it, even in a scene that shows no change meanwhile.
    GetRuntime().RequestNextFrame();
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(pendingTriggers, trigger);
}

bool Animator::IsTriggerSet(const std::string& trigger) const {
    return std::find(pendingTriggers.begin(), pendingTriggers.end(), trigger) != pendingTriggers.end();
}

bool Animator::Play(const std::string& stateName) {
    const int state = IndexOf(stateName);
    if (state < 0) return false;
    Enter(state);
    return true;
}

void Animator::Enter(int state) {
    current = state;
    stateTime = 0.0f;
    laps = 0.0f;
    freshlyEntered = true;
    ++entries;
}

const std::string& Animator::CurrentStateName() const {
    return current < 0 ? noState : states[std::size_t(current)].name;
}

float Animator::NormalizedTime() const {
    if (current < 0) return 0.0f;
    const State& s = states[std::size_t(current)];
    return s.length > 0.0f ? laps + stateTime / s.length : 1.0f;
}

bool Animator::StateFinished() const {
    if (current < 0) return false;
    const State& s = states[std::size_t(current)];
    return !(s.loop && s.length > 0.0f) && stateTime >= s.length;
}

void Animator::Update() {
    Advance(GetRuntime().GetClock().deltaTime);
    // A state that plays on needs its frames even when its sample shows nothing new in some of them:
    // its events and its end fall due by its own clock.
    if (!StateFinished()) GetRuntime().RequestNextFrame();
}

void Animator::OnEnable() {
    if (!states.empty()) Enter(0);
}

bool Animator::FireEvents(float from, float to, bool includeFrom) {
    const int state = current;
    const unsigned entry = entries;
    auto due = [&](const Event& e) {
        return e.state == state && (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
    };
    if (std::none_of(events.begin(), events.end(), due)) return false;
    // A handler may add events or play another state; work from a copy and stop on a state change.
    std::vector<std::function<void()>> handlers;
    for (const Event& e : events)
        if (due(e)) handlers.push_back(e.handler);
    for (const auto& handler : handlers) {
        handler();
        if (entries != entry) return true;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    // Triggers in the order they were set; the last bound one decides the state.
    for (std::size_t i = 0; i < pendingTriggers.size();) {
        auto binding = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) {
            return b.trigger == pendingTriggers[i] && b.state >= 0;
        });
        if (binding == bindings.end()) {
            ++i;
            continue;
        }
        const int state = binding->state;
        pendingTriggers.erase(pendingTriggers.begin() + std::ptrdiff_t(i));
        Enter(state);
    }
    if (current < 0) return;

    float remaining = std::max(0.0f, deltaTime);
    // Bounded, so states of zero length that lead to each other cannot spin for ever.
    for (int guard = 0; guard < 1000; ++guard) {
        const State& s = states[std::size_t(current)];
        const float length = s.length;
        const bool looping = s.loop && length > 0.0f;
        const float from = stateTime;
        const bool includeFrom = freshlyEntered;
        freshlyEntered = false;
        const float to = from + remaining;
        if (to < length) {
            stateTime = to;
            if (FireEvents(from, to, includeFrom)) return;
            break;
        }
        stateTime = length;
        if (FireEvents(from, length, includeFrom)) return;
        remaining = to - length;
        if (looping) {
            stateTime = 0.0f;
            laps += 1.0f;
            freshlyEntered = true;
            continue;
        }
        // Re-read: a handler may have added states and moved the vector.
        const std::string& nextName = states[std::size_t(current)].next;
        const int next = nextName.empty() ? -1 : IndexOf(nextName);
        if (next < 0) break;
        Enter(next);
    }
    if (states[std::size_t(current)].sample) {
        // A copy: the hook may add states, which would move the one being called.
        const auto sample = states[std::size_t(current)].sample;
        sample(stateTime);
    }
}

} // namespace Engine
