#pragma once

#include <cstdint>

namespace Content::Noise {

// Deterministic lattice noise for the generated textures: the same seed gives the same pixels on every
// run, so tests can pin the structure of a texture and the look never changes from one start to the next.

// A hash of a lattice point to 0..1.
float Hash(int x, int y, std::uint32_t seed);

// Smoothly interpolated value noise in 0..1 with unit lattice spacing.
float Value(float x, float y, std::uint32_t seed);

// Fractal sum of `octaves` value-noise layers, each `lacunarity` times finer and `gain` times weaker;
// normalised back to 0..1.
float Fbm(float x, float y, std::uint32_t seed, int octaves, float lacunarity = 2.0f, float gain = 0.5f);

// A small deterministic generator for the sound synthesiser's noise sources.
class Random {
public:
    explicit Random(std::uint32_t seed);
    std::uint32_t Next();
    float Uniform(); // -1..1
private:
    std::uint32_t state;
};

} // namespace Content::Noise
