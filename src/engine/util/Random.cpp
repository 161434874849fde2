#include "engine/util/Random.h"

#include <limits>

namespace Engine {

Random::Random() : generator(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : generator(seed) {}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span fits 32 bits unsigned even for the full int range.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    const std::int64_t span = static_cast<std::int64_t>(maxInclusive) - minInclusive + 1;
    // Every int: one draw is exactly the 32 bits needed.
    if (span > std::numeric_limits<std::uint32_t>::max())
        return static_cast<int>(minInclusive +
                                static_cast<std::int64_t>(static_cast<std::uint32_t>(generator())));
    return static_cast<int>(minInclusive +
                            static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
}

std::uint32_t Random::Below(std::uint32_t span) {
    // Lemire's multiply-and-reject: unbiased, and rarely draws twice.
    std::uint64_t product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(generator())) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(generator())) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

void Random::Seed(std::uint32_t seed) {
    generator.seed(seed);
}

Random& Random::Global() {
    static Random shared;
    return shared;
}

} // namespace Engine
