/*
 * Draws integers from a generator whose state moves on with its draws, so repeating a sequence
 * takes the same seed and the same order of calls.
 */
#include "engine/util/Random.h"

#include "base/UniformInt.h"

#include <limits>

namespace Engine {

Random::Random() : generator(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : generator(seed) {}

int Random::Range(int minInclusive, int maxExclusive) {
    return Base::UniformInt(generator, minInclusive, maxExclusive);
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    // Counted in 64 bits: 0 to 2147483647 already holds one value more than an int can count, and
    // the full int range has 4294967296, one more than 32 bits can hold.
    const std::int64_t span = static_cast<std::int64_t>(maxInclusive) - minInclusive + 1;
    // Every int: one draw is exactly the 32 bits needed.
    if (span > std::numeric_limits<std::uint32_t>::max())
        return static_cast<int>(minInclusive +
                                static_cast<std::int64_t>(static_cast<std::uint32_t>(generator())));
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Base::UniformBelow(
                                               generator, static_cast<std::uint32_t>(span))));
}

void Random::Seed(std::uint32_t seed) {
    generator.seed(seed);
}

Random& Random::Global() {
    // Built on the first call and then shared, so seeding it affects all its users.
    static Random shared;
    return shared;
}

} // namespace Engine
