#pragma once

#include "chess/RandomSource.h"

#include <cstdint>

namespace Chess {

// The chess core's random numbers. By default a Mersenne twister seeded from the system's entropy,
// reduced to a range as the engine does it, so a seed gives the same draws on every standard
// library; Seed makes it repeatable, SetSource replaces it.
class Random {
public:
    Random() = delete;

    // Uniform in [minInclusive, maxExclusive); throws std::invalid_argument when the range is empty.
    static int Range(int minInclusive, int maxExclusive);

    // Reseeds the default generator (also when another source is installed).
    static void Seed(std::uint32_t seed);

    // Installs a source (not owned) and returns the previous one; nullptr brings back the default.
    static RandomSource* SetSource(RandomSource* source);
    static RandomSource& Source();
};

} // namespace Chess
