#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// Uniform random integers from a seedable Mersenne Twister. The reduction to a range is our own
// (base/UniformInt.h, shared with the chess core), so a seed gives the same sequence on every
// platform.
class Random {
public:
    // Seeded from std::random_device.
    Random();
    explicit Random(std::uint32_t seed);

    // Uniform in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive], for callers that count that way; the full int range
    // works. Returns minInclusive when maxInclusive < minInclusive.
    int RangeInclusive(int minInclusive, int maxInclusive);
    void Seed(std::uint32_t seed);

    // The shared generator the game draws from. Unseeded it starts from std::random_device.
    static Random& Global();

private:
    std::mt19937 generator;
};

} // namespace Engine
