#pragma once

#include "chess/RandomSource.h"

// Draws the chess core's random numbers from the engine's shared generator, so that seeding it
// seeds the bots too.
class EngineRandomSource final : public Chess::RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override;
};
