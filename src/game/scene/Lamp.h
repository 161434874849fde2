#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// A lamp: the light and the lit dome while TurnOn is set, the dark dome otherwise.
class Lamp : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> LampLight, DomeOff, DomeOn;
    bool TurnOn = false;

    void Update() override;
};
