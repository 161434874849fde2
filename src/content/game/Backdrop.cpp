/*
 * Generates the table as a single flat square whose texture holds the whole fade from the lit
 * middle to the background colour. The mesh and texture are made once per template, and each
 * object created from that template shares them. The look's sizes are in table units, which the
 * texture code maps onto its pixels.
 */
#include "content/game/Backdrop.h"

#include "content/TexturedObject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Content {

namespace {

constexpr int textureSize = 128;

Engine::MeshPtr PlaneMesh(float halfSize, float height) {
    auto mesh = std::make_shared<Engine::Mesh>();
    const float e = halfSize;
    mesh->vertices = {{{-e, height, -e}, {0, 1, 0}, {0, 0}},
                      {{e, height, -e}, {0, 1, 0}, {1, 0}},
                      {{e, height, e}, {0, 1, 0}, {1, 1}},
                      {{-e, height, e}, {0, 1, 0}, {0, 1}}};
    // Both triangles wind counter-clockwise seen from above, in agreement with the upward normals.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

// The fade is drawn darker than the edge colour by the light the top face gets, so that the lit
// table meets the unlit background without a seam.
Engine::TexturePtr FadeTexture(const TableLook& look) {
    auto t = std::make_shared<Engine::Texture>();
    t->width = t->height = textureSize;
    t->rgba.resize(std::size_t(textureSize * textureSize * 4));
    constexpr float lightOnTop = 1.02f;
    const Engine::Rgba middle = look.middle;
    for (int y = 0; y < textureSize; ++y)
        for (int x = 0; x < textureSize; ++x) {
            // Takes the pixel's centre to table units: with a half size of 40, pixel 0 lies at
            // -39.6875.
            const float u = ((float(x) + 0.5f) / float(textureSize) * 2.0f - 1.0f) * look.halfSize;
            const float v = ((float(y) + 0.5f) / float(textureSize) * 2.0f - 1.0f) * look.halfSize;
            const float r = std::hypot(u, v);
            // Zero up to fadeFrom and one beyond fadeTo, corners included; the default look is
            // halfway at 16.5. fadeTo must differ from fadeFrom, as their difference is the
            // divisor.
            float f = std::clamp((r - look.fadeFrom) / (look.fadeTo - look.fadeFrom), 0.0f, 1.0f);
            // Eases both ends of the ramp so that no ring shows where the fade starts or stops:
            // 0.25 becomes about 0.16, while 0.5 stays.
            f = f * f * (3.0f - 2.0f * f);
            const float c[3] = {middle.r + (BackdropEdge.r / lightOnTop - middle.r) * f,
                                middle.g + (BackdropEdge.g / lightOnTop - middle.g) * f,
                                middle.b + (BackdropEdge.b / lightOnTop - middle.b) * f};
            std::uint8_t* p = &t->rgba[std::size_t((y * textureSize + x) * 4)];
            for (int k = 0; k < 3; ++k)
                p[k] = std::uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
            p[3] = 255;
        }
    return t;
}

} // namespace

Engine::Template TableTemplate(const std::string& name, const TableLook& look) {
    const Engine::MeshPtr mesh = PlaneMesh(look.halfSize, look.height);
    const Engine::TexturePtr texture = FadeTexture(look);
    // Captured by value, so the template stays usable after the look and name passed in are gone.
    return [name, mesh, texture](Engine::Scene& scene) -> Engine::SceneObject& {
        Engine::SceneObject& root = CreateTexturedObject(scene, name, mesh, texture);
        return root;
    };
}

Engine::SceneObject& BackdropTemplate(Engine::Scene& scene) {
    static const Engine::Template table = TableTemplate("Table", TableLook{});
    return table(scene);
}

} // namespace Content
