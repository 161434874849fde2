#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace EngineTest {

// Records every callback as "name.Callback" into a shared journal and runs an optional action in
// each, so a test can both watch the order and act from inside a callback.
class Probe : public Engine::Behaviour {
public:
    Probe(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}

    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onFixedUpdate, onDisable, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

    std::vector<std::string>& journal;
    std::string name;

private:
    void Note(const char* callback, const std::function<void(Probe&)>& action) {
        journal.push_back(name + "." + callback);
        if (action) action(*this);
    }
};

inline std::vector<std::string> Without(std::vector<std::string> journal, const std::string& callback) {
    std::erase_if(journal, [&](const std::string& e) { return e.ends_with("." + callback); });
    return journal;
}

} // namespace EngineTest
