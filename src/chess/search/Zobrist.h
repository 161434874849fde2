/*
 * Fills a table of pseudo-random 64-bit keys at compile time, for figures on squares, castling
 * values, en passant files and the side to move. One generator with a fixed seed supplies them, so
 * every build gets the same keys.
 */
#pragma once

#include <array>
#include <cstdint>

namespace Chess::Search::Zobrist {

namespace Detail {
constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

struct Keys {
    std::array<std::array<std::uint64_t, 64>, 13> figure{}; // by Figure value; row 0 (Empty) stays zero
    std::array<std::uint64_t, 16> castling{};
    std::array<std::uint64_t, 8> enPassantFile{};
    std::uint64_t blackToMove = 0;
};

// All draws advance one shared state, so reordering or resizing a loop changes each key drawn
// after it.
constexpr Keys Build() {
    Keys k{};
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    for (int f = 1; f < 13; ++f)
        for (auto& key : k.figure[f]) key = SplitMix(state);
    for (auto& key : k.castling) key = SplitMix(state);
    for (auto& key : k.enPassantFile) key = SplitMix(state);
    k.blackToMove = SplitMix(state);
    return k;
}
} // namespace Detail

inline constexpr Detail::Keys keys = Detail::Build();

} // namespace Chess::Search::Zobrist
