#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

// For trying out levels: stores 10 under "Level" when it first runs, so that every level counts as
// unlocked. In no shipped scene; `chess3d --unlock-all` adds it to the menu.
class test : public Engine::Behaviour {
public:
    static constexpr std::int32_t UnlockedLevel = 10;
    std::int32_t level = 0; // what "Level" held before

    void Start() override;
};
