#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

// Hides its object shortly after a scene starts; from its second showing after that on, every
// showing enables the animator.
class disableonj : public Engine::Behaviour {
public:
    static constexpr float HideDelay = 0.1f;

    std::optional<std::string> previousSceneName;
    Engine::Ref<Engine::Animator> anim;
    bool i = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnSceneLoaded(const std::string& name);
    void disa();

private:
    std::optional<Engine::Event<const std::string&>::Id> subscription;
};
