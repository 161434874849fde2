#include "content/Noise.h"

#include <cmath>

namespace Content::Noise {

namespace {

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float Smooth(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float Hash(int x, int y, std::uint32_t seed) {
    // One multiply-xorshift round: plenty for texture noise, and it keeps a board texture fast.
    std::uint32_t h = std::uint32_t(x) * 0x27d4eb2du ^ std::uint32_t(y) * 0x165667b1u ^ seed * 0x9e3779b9u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 13;
    return float(h >> 8) * (1.0f / 16777215.0f);
}

float Value(float x, float y, std::uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = Smooth(x - fx), ty = Smooth(y - fy);
    float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    float top = a + (b - a) * tx;
    float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Fbm(float x, float y, std::uint32_t seed, int octaves, float lacunarity, float gain) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // A different seed per octave keeps the lattices of the layers from lining up.
        sum += amplitude * Value(x, y, seed + std::uint32_t(i) * 1013u);
        total += amplitude;
        x *= lacunarity;
        y *= lacunarity;
        amplitude *= gain;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

// Xorshift must never hold 0, hence the low bit.
Random::Random(std::uint32_t seed) : state(Mix(seed + 0x9e3779b9u) | 1u) {}

std::uint32_t Random::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float Random::Uniform() {
    return float(Next() >> 8) * (2.0f / 16777215.0f) - 1.0f;
}

} // namespace Content::Noise
