#pragma once

#include "engine/core/Behaviour.h"

// Forgets the board style chosen on an earlier visit ("board") when the menu scene first runs, so
// the backdrop starts on the first style as the chooser does.
class deletePrf : public Engine::Behaviour {
public:
    void Start() override;
};
