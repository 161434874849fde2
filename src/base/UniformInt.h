#pragma once

#include <cstdint>
#include <random>

namespace Base {

// Uniform in [0, span), span >= 1, from 32-bit Mersenne Twister draws. Lemire's multiply-and-reject
// is unbiased and rarely draws twice; being our own (not std::uniform_int_distribution, whose
// output differs between standard libraries), a seed gives the same numbers everywhere.
inline std::uint32_t UniformBelow(std::mt19937& generator, std::uint32_t span) {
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

// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
inline int UniformInt(std::mt19937& generator, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span fits 32 bits unsigned even for the full int range.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(UniformBelow(generator, span)));
}

} // namespace Base
