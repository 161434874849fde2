#include "content/BoardTextures.h"

#include "content/BoardMeshes.h"
#include "content/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content {

namespace {

using Colour = glm::vec3;
constexpr float Pi = std::numbers::pi_v<float>;

float Smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Where a texel lies, in board squares, so that the noise has the same grain on the squares and on
// the frame. `cell` tells squares (or frame bands) apart; `edge` is the distance in texels to the
// nearest edge of its square.
struct Texel {
    float x, y;   // board units
    float lx, ly; // 0..1 within the square
    int cell;
    bool dark;
    float edge;
};

Texel SquareTexel(int px, int py) {
    int rank = px / SquarePixels, file = py / SquarePixels;
    float lx = (float(px % SquarePixels) + 0.5f) / float(SquarePixels);
    float ly = (float(py % SquarePixels) + 0.5f) / float(SquarePixels);
    float edge =
        std::min({float(px % SquarePixels), float(py % SquarePixels),
                  float(SquarePixels - 1 - px % SquarePixels), float(SquarePixels - 1 - py % SquarePixels)});
    return {float(rank) + lx, float(file) + ly, lx, ly, rank * 8 + file, (rank + file) % 2 == 0, edge};
}

// The frame half: u runs along a side (the whole outer length), each quarter of v across one side's
// section; both converted to board units.
Texel FrameTexel(int px, int py) {
    const BoardShape shape;
    const float length = 2.0f * (4.0f + shape.frameWidth);
    const float section =
        (shape.frameWidth - shape.bevel) + std::sqrt(2.0f) * shape.bevel + (shape.thickness - shape.bevel);
    const int band = BoardTextureHeight / 4;
    float x = (float(px - BoardTextureWidth / 2) + 0.5f) / float(BoardTextureWidth / 2) * length;
    float y = (float(py % band) + 0.5f) / float(band) * section;
    int side = py / band;
    return {x, y + 11.0f * float(side), x / length, y / section, side, false, 1e9f};
}

Colour Mix(Colour a, Colour b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Marble: bands of veins bent by turbulence, at a different angle on every slab.
Colour Marble(const Texel& t, bool dark, std::uint32_t seed, Colour base, Colour veinColour) {
    float angle = Noise::Hash(t.cell, 3, seed) * Pi;
    float c = std::cos(angle), s = std::sin(angle);
    float u = c * t.x + s * t.y, v = -s * t.x + c * t.y;
    float turbulence = Noise::Fbm(t.x * 0.9f + 17.0f, t.y * 0.9f, seed + 11u, 5, 2.0f, 0.55f);
    float primary = 1.0f - std::abs(std::sin((u * 0.9f + turbulence * 3.2f) * Pi));
    float secondary = 1.0f - std::abs(std::sin((v * 2.3f + turbulence * 5.0f + 0.3f) * Pi));
    // A sharp core with a soft halo for the main veins, thin hairlines for the others (powers 16, 3
    // and 32, by squaring).
    float p2 = primary * primary, p4 = p2 * p2, p8 = p4 * p4;
    float s2 = secondary * secondary, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8;
    float vein = p8 * p8 + 0.25f * p2 * primary + 0.45f * s16 * s16;
    float cloud = Noise::Fbm(t.x * 4.0f, t.y * 4.0f, seed + 29u, 3);
    Colour stone = base * ((dark ? 0.82f : 0.95f) + (dark ? 0.35f : 0.09f) * cloud);
    return Mix(stone, veinColour, vein * (dark ? 0.75f : 0.85f));
}

Colour MarbleSquare(const Texel& t, std::uint32_t seed) {
    Colour c = t.dark ? Marble(t, true, seed, {0.17f, 0.21f, 0.2f}, {0.72f, 0.76f, 0.72f})
                      : Marble(t, false, seed, {0.93f, 0.92f, 0.89f}, {0.5f, 0.52f, 0.55f});
    return t.edge < 1.0f ? c * 0.8f : c; // the hairline joint between inlaid slabs
}

Colour NormalSquare(const Texel& t, std::uint32_t seed) {
    // Flat colours; a trace of noise only to keep the surface from banding under lighting.
    float grain = Noise::Value(t.x * 24.0f, t.y * 24.0f, seed) - 0.5f;
    Colour c = t.dark ? Colour(0.46f, 0.59f, 0.34f) : Colour(0.93f, 0.93f, 0.82f);
    return c * (1.0f + 0.02f * grain);
}

// A glazed ceramic tile inside grout; `edgeTexels` is the distance from the tile's edge in texels.
Colour Tile(float edgeTexels, float x, float y, int cell, std::uint32_t seed, Colour glaze) {
    const float grout = 2.5f;
    if (edgeTexels < grout) {
        float n = Noise::Value(x * 90.0f, y * 90.0f, seed + 5u);
        return Colour(0.6f, 0.58f, 0.54f) * (0.9f + 0.2f * n);
    }
    float cloud = Noise::Fbm(x * 3.0f, y * 3.0f, seed + 7u + std::uint32_t(cell), 3);
    Colour c = glaze * (0.92f + 0.14f * cloud);
    c *= 0.78f + 0.22f * Smoothstep(grout, grout + 5.0f, edgeTexels); // the rounded tile edge
    float fleck = Noise::Hash(int(x * 640.0f), int(y * 640.0f), seed + 13u);
    if (fleck > 0.995f) c *= 0.8f;
    // Each tile came out of the kiln a shade lighter or darker than its neighbours.
    return c + Colour(0.04f) * Noise::Hash(cell, 1, seed);
}

Colour TiledSquare(const Texel& t, std::uint32_t seed) {
    return Tile(t.edge, t.x, t.y, t.cell, seed,
                t.dark ? Colour(0.63f, 0.31f, 0.19f) : Colour(0.91f, 0.88f, 0.8f));
}

// Wood: growth rings across the grain bent by noise, fine fibres along it.
Colour Wood(float along, float across, std::uint32_t seed, Colour base, float offset) {
    float warp = Noise::Fbm(along * 0.35f, across * 1.5f + offset, seed + 3u, 4);
    float rings = (across + offset) * 6.0f + warp * 5.0f;
    float ring = rings - std::floor(rings);
    float late = Smoothstep(0.55f, 0.95f, ring) * (1.0f - Smoothstep(0.95f, 1.0f, ring));
    float fibre = Noise::Fbm(along * 1.2f, across * 70.0f + offset, seed + 9u, 3);
    return base * (0.88f + 0.2f * fibre) * (1.0f - 0.28f * late);
}

Colour WoodSquare(const Texel& t, std::uint32_t seed) {
    // The grain turns by a quarter from one square to the next, as in a parquet of single blocks.
    float offset = 13.0f * Noise::Hash(t.cell, 5, seed);
    Colour c = t.dark ? Wood(t.y, t.x, seed, {0.45f, 0.28f, 0.16f}, offset)
                      : Wood(t.x, t.y, seed, {0.87f, 0.71f, 0.49f}, offset);
    return t.edge < 1.0f ? c * 0.75f : c;
}

Colour Frame(BoardLook look, const Texel& t, std::uint32_t seed) {
    switch (look) {
    case BoardLook::Marble:
        return Marble(t, true, seed + 100u, {0.3f, 0.22f, 0.2f}, {0.78f, 0.72f, 0.66f});
    case BoardLook::Normal: {
        // A plain dark frame with a light line along the squares.
        Colour c(0.2f, 0.22f, 0.2f);
        if (t.ly < 0.07f) c = Colour(0.85f, 0.82f, 0.7f);
        return c * (1.0f + 0.02f * (Noise::Value(t.x * 24.0f, t.y * 24.0f, seed) - 0.5f));
    }
    case BoardLook::Tiled: {
        // Smaller tiles, a quarter square each, laid along the frame.
        const float size = 0.25f, texelsPerUnit = float(SquarePixels);
        float fx = t.x / size - std::floor(t.x / size), fy = t.y / size - std::floor(t.y / size);
        float edge = std::min({fx, fy, 1.0f - fx, 1.0f - fy}) * size * texelsPerUnit;
        int cell = int(std::floor(t.x / size)) * 131 + int(std::floor(t.y / size));
        return Tile(edge, t.x, t.y, cell, seed + 50u, Colour(0.22f, 0.33f, 0.45f));
    }
    case BoardLook::Wood:
        return Wood(t.x, t.y, seed + 200u, {0.33f, 0.19f, 0.11f}, 3.0f * float(t.cell));
    }
    return Colour(0.5f);
}

std::uint8_t Byte(float v) {
    return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

Engine::Texture BuildBoardTexture(BoardLook look, std::uint32_t seed) {
    Engine::Texture texture;
    texture.width = BoardTextureWidth;
    texture.height = BoardTextureHeight;
    texture.rgba.resize(std::size_t(texture.width) * std::size_t(texture.height) * 4);
    for (int py = 0; py < texture.height; ++py) {
        for (int px = 0; px < texture.width; ++px) {
            Colour c(0.5f);
            if (px < BoardTextureWidth / 2) {
                Texel t = SquareTexel(px, py);
                switch (look) {
                case BoardLook::Marble:
                    c = MarbleSquare(t, seed);
                    break;
                case BoardLook::Normal:
                    c = NormalSquare(t, seed);
                    break;
                case BoardLook::Tiled:
                    c = TiledSquare(t, seed);
                    break;
                case BoardLook::Wood:
                    c = WoodSquare(t, seed);
                    break;
                }
            } else {
                c = Frame(look, FrameTexel(px, py), seed);
            }
            std::uint8_t* out =
                &texture.rgba[(std::size_t(py) * std::size_t(texture.width) + std::size_t(px)) * 4];
            out[0] = Byte(c.r);
            out[1] = Byte(c.g);
            out[2] = Byte(c.b);
            out[3] = 255;
        }
    }
    return texture;
}

} // namespace Content
