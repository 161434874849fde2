#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

// Plays a closing animation and hides an object once it is over.
class m_AnimController : public Engine::Behaviour {
public:
    float time = 0.0f;
    std::string clip_name;
    std::vector<Engine::Ref<Engine::Animator>> anim;
    Engine::Ref<Engine::SceneObject> close_Obj;
    Engine::Ref<Engine::SceneObject> parentObject;

    // Only while parentObject is itself active.
    void DoFunction();
    void doF();
};
