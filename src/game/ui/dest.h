#pragma once

#include "engine/core/Behaviour.h"

// Removes its own object a second after it first runs.
class dest : public Engine::Behaviour {
public:
    static constexpr float Delay = 1.0f;
    void Start() override;
};
