/*
 * Computes a 64 by 64 white texture in which only alpha varies, by each texel's distance to a
 * rounded square's border. BuildTileSprite makes a new one per call, while TileSprite keeps one
 * shared copy.
 */
#include "content/game/TileSprite.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Content {

namespace {

constexpr int size = 64;
constexpr float fillAlpha = 0.5f;
constexpr float edgeAlpha = 0.95f;
constexpr float band = 0.12f;   // width of the edge band, in squares
constexpr float corner = 0.08f; // radius of the rounded corners, in squares

} // namespace

Engine::Texture BuildTileSprite() {
    Engine::Texture t;
    t.width = t.height = size;
    // White everywhere, since the loop writes only each texel's fourth byte.
    t.rgba.assign(std::size_t(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / float(size) - 0.5f,
                        v = (float(y) + 0.5f) / float(size) - 0.5f;
            // Distance inside a rounded square of half size 0.5 (positive inside).
            const float qx = std::abs(u) - (0.5f - corner), qy = std::abs(v) - (0.5f - corner);
            const float outside =
                std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
            const float inside = corner - outside;
            const float texel = 1.0f / float(size);
            // Half a texel either side of a boundary blends it. The centre texels get 0.5, stored
            // as 128; the middle of a side gets 0.95, stored as 242; the corner texel gets 0.
            const float edge = std::clamp((band - inside) / texel + 0.5f, 0.0f, 1.0f);
            const float cover = std::clamp(inside / texel + 0.5f, 0.0f, 1.0f);
            const float alpha = cover * (fillAlpha + (edgeAlpha - fillAlpha) * edge);
            t.rgba[std::size_t((y * size + x) * 4 + 3)] = std::uint8_t(std::lround(alpha * 255.0f));
        }
    return t;
}

Engine::TexturePtr TileSprite() {
    static const Engine::TexturePtr sprite = std::make_shared<Engine::Texture>(BuildTileSprite());
    return sprite;
}

} // namespace Content
