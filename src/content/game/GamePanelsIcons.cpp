/*
 * Draws the interface's icons and rounded rectangles in code, without image files. Small functions
 * return shapes as signed distances, which are combined by minimum for a union and maximum for a
 * cut, and the rasteriser samples the result at pixel centres into the alpha of a white texture.
 * The public functions look in a cache first, so a picture is drawn on its first request and
 * shared after that.
 */
#include "content/game/GamePanelsIcons.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <tuple>
#include <vector>

namespace Content {

namespace {

using glm::vec2;

// Shapes are signed distances in the unit square (y up): negative inside.
using Shape = std::function<float(vec2)>;

constexpr int iconSize = 128;
// The default line width in units of the square: 0.085 * 128 is about 11 pixels.
constexpr float stroke = 0.085f;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
// Degrees count counter-clockwise from the right, since y runs up.
vec2 OnCircle(vec2 c, float r, float degrees) {
    return c + r * vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
}

// The nearest part decides. With no parts the distance stays huge, so the shape is empty.
Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](vec2 p) {
        float d = 1e9f;
        for (const Shape& s : parts) d = std::min(d, s(p));
        return d;
    };
}
Shape Cut(Shape from, Shape hole) {
    return [from = std::move(from), hole = std::move(hole)](vec2 p) { return std::max(from(p), -hole(p)); };
}

// Clamping t to the ends of the line gives it round caps that reach half the width beyond a and b.
// The two points must differ, as the projection divides by their squared distance.
Shape Segment(vec2 a, vec2 b, float width = stroke) {
    return [a, b, width](vec2 p) {
        const vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + t * ab)) - width * 0.5f;
    };
}

Shape Disc(vec2 c, float r) {
    return [c, r](vec2 p) { return glm::length(p - c) - r; };
}

// The half size shrinks by the corner radius and the radius is taken off the distance again, so
// the outline still touches min and max. For the unit square with corner 0.2, the point (1, 0.5)
// gives q = (0.2, -0.3), hence 0.2 + 0 - 0.2 = 0, right on the edge. The corner may be at most
// half the shorter side.
Shape Box(vec2 min, vec2 max, float corner = 0.0f) {
    return [min, max, corner](vec2 p) {
        const vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f - vec2(corner);
        const vec2 q = glm::abs(p - c) - half;
        return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    };
}

// A stroked arc from `from` to `to` degrees, counter-clockwise, with round ends.
Shape Arc(vec2 c, float r, float from, float to, float width = stroke) {
    return [=](vec2 p) {
        const vec2 d = p - c;
        // atan2 gives -180 to 180 and the loop only adds turns, so `from` must not be below -180,
        // while `to` may pass 360. For an arc from 120 to 420, a point at 30 degrees becomes 390
        // and is on it; one at 90 becomes 450 and falls in the gap.
        float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        while (angle < from) angle += 360.0f;
        if (angle <= to) return std::abs(glm::length(d) - r) - width * 0.5f;
        // In the gap the nearer end point counts, which makes the round ends.
        const float end =
            std::min(glm::length(p - OnCircle(c, r, from)), glm::length(p - OnCircle(c, r, to)));
        return end - width * 0.5f;
    };
}

// A convex polygon, corners counter-clockwise.
Shape Polygon(std::vector<vec2> corners) {
    // Inside, the largest distance to an edge line is the right one. Outside, near a corner, it
    // would be too small, so the distance to the nearest edge itself is used. Clockwise corners
    // would turn the normals inwards and break the sign.
    return [corners = std::move(corners)](vec2 p) {
        float inside = -1e9f, edge = 1e9f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            const vec2 ab = b - a;
            const vec2 normal = glm::normalize(vec2(ab.y, -ab.x)); // outwards for counter-clockwise
            inside = std::max(inside, glm::dot(p - a, normal));
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            edge = std::min(edge, glm::length(p - (a + t * ab)));
        }
        return inside > 0 ? edge : inside;
    };
}

// An arrowhead whose tip lies `length` ahead of `base` along `direction`.
Shape Arrowhead(vec2 base, vec2 direction, float length, float halfWidth) {
    // n is d turned a quarter counter-clockwise, so tip, +n side, -n side is the order Polygon
    // needs.
    const vec2 d = glm::normalize(direction), n(-d.y, d.x);
    return Polygon({base + d * length, base + n * halfWidth, base - n * halfWidth});
}

// Box and cone overlap between x = 0.26 and 0.30, so no seam shows where they join.
Shape Speaker() {
    return Union({Box({0.14f, 0.38f}, {0.30f, 0.62f}, 0.02f),
                  Polygon({{0.26f, 0.38f}, {0.48f, 0.20f}, {0.48f, 0.80f}, {0.26f, 0.62f}})});
}

Shape LockBody() {
    const Shape body = Box({0.22f, 0.12f}, {0.78f, 0.54f}, 0.06f);
    const Shape keyhole = Union({Disc({0.5f, 0.36f}, 0.065f), Box({0.475f, 0.20f}, {0.525f, 0.36f})});
    return Cut(body, keyhole);
}

// The legs start at y = 0.50, below the body's top edge at 0.54, so the two parts join without a
// gap when drawn together.
Shape LockShackle() {
    const vec2 c{0.5f, 0.64f};
    const float r = 0.17f, width = 0.09f;
    return Union({Arc(c, r, 0.0f, 180.0f, width), Segment({c.x - r, 0.50f}, {c.x - r, c.y}, width),
                  Segment({c.x + r, 0.50f}, {c.x + r, c.y}, width)});
}

Shape IconShape(PanelIcon icon) {
    switch (icon) {
    case PanelIcon::Undo: {
        // A hook that turns back on itself: the way things came.
        const vec2 c{0.56f, 0.42f};
        const float r = 0.24f;
        // The arc's ends lie at y = 0.42 - 0.24 = 0.18 and 0.42 + 0.24 = 0.66, the heights of the
        // two straight lines that continue it. Moving the centre or radius means moving them too.
        return Union({Arc(c, r, -90.0f, 90.0f), Segment({0.34f, 0.66f}, {0.56f, 0.66f}),
                      Segment({0.40f, 0.18f}, {0.56f, 0.18f}),
                      Arrowhead({0.36f, 0.66f}, {-1.0f, 0.0f}, 0.20f, 0.15f)});
    }
    case PanelIcon::Restart: {
        // A circle going round clockwise, the arrow at its top.
        const vec2 c{0.5f, 0.5f};
        const float r = 0.29f, start = 100.0f;
        // The tangent at the start angle. The arc covers 100 to 390 degrees, which leaves a gap
        // from 100 down to 30 that the arrowhead points into.
        const vec2 clockwise(std::sin(Radians(start)), -std::cos(Radians(start)));
        return Union(
            {Arc(c, r, start, start + 290.0f), Arrowhead(OnCircle(c, r, start), clockwise, 0.19f, 0.15f)});
    }
    case PanelIcon::View: {
        // A cube seen from a corner.
        const vec2 top{0.5f, 0.86f}, left{0.16f, 0.67f}, right{0.84f, 0.67f}, centre{0.5f, 0.48f};
        const vec2 bottom{0.5f, 0.10f}, lowLeft{0.16f, 0.29f}, lowRight{0.84f, 0.29f};
        return Union({Segment(top, left), Segment(top, right), Segment(left, centre), Segment(right, centre),
                      Segment(centre, bottom), Segment(left, lowLeft), Segment(right, lowRight),
                      Segment(lowLeft, bottom), Segment(lowRight, bottom)});
    }
    case PanelIcon::SoundOn:
        return Union(
            {Speaker(), Arc({0.50f, 0.5f}, 0.14f, -45.0f, 45.0f), Arc({0.50f, 0.5f}, 0.29f, -45.0f, 45.0f)});
    case PanelIcon::SoundOff:
        return Union(
            {Speaker(), Segment({0.60f, 0.36f}, {0.86f, 0.64f}), Segment({0.60f, 0.64f}, {0.86f, 0.36f})});
    case PanelIcon::Save: {
        // A floppy disk: a body with a clipped corner, the shutter and the label cut out.
        Shape body =
            Polygon({{0.14f, 0.12f}, {0.86f, 0.12f}, {0.86f, 0.74f}, {0.74f, 0.88f}, {0.14f, 0.88f}});
        Shape shutter = Box({0.30f, 0.62f}, {0.64f, 0.80f}, 0.02f);
        Shape label = Box({0.26f, 0.20f}, {0.74f, 0.48f}, 0.03f);
        return Cut(Cut(std::move(body), std::move(shutter)), std::move(label));
    }
    case PanelIcon::Menu:
        return Union({Segment({0.20f, 0.72f}, {0.80f, 0.72f}, 0.10f),
                      Segment({0.20f, 0.50f}, {0.80f, 0.50f}, 0.10f),
                      Segment({0.20f, 0.28f}, {0.80f, 0.28f}, 0.10f)});
    case PanelIcon::Quit:
        // The arc leaves out 60 to 120 degrees, the gap at the top through which the upright line
        // passes.
        return Union({Arc({0.5f, 0.46f}, 0.30f, 120.0f, 420.0f), Segment({0.5f, 0.50f}, {0.5f, 0.86f})});
    case PanelIcon::Disc:
        return Disc({0.5f, 0.5f}, 0.42f);
    case PanelIcon::Ring:
        return Arc({0.5f, 0.5f}, 0.40f, 0.0f, 360.0f, 0.07f);
    case PanelIcon::Lock:
        return Union({LockBody(), LockShackle()});
    case PanelIcon::LockBody:
        return LockBody();
    case PanelIcon::LockShackle:
        return LockShackle();
    case PanelIcon::Chosen:
        // A filled disc with the tick cut out of it.
        return Cut(Disc({0.5f, 0.5f}, 0.42f), Union({Segment({0.28f, 0.50f}, {0.44f, 0.34f}, 0.10f),
                                                     Segment({0.44f, 0.34f}, {0.74f, 0.66f}, 0.10f)}));
    case PanelIcon::Previous:
        return Union(
            {Segment({0.62f, 0.18f}, {0.34f, 0.50f}, 0.12f), Segment({0.34f, 0.50f}, {0.62f, 0.82f}, 0.12f)});
    case PanelIcon::Next:
        return Union(
            {Segment({0.38f, 0.18f}, {0.66f, 0.50f}, 0.12f), Segment({0.66f, 0.50f}, {0.38f, 0.82f}, 0.12f)});
    case PanelIcon::Play:
        return Polygon({{0.30f, 0.16f}, {0.82f, 0.50f}, {0.30f, 0.84f}});
    case PanelIcon::Delete:
        // A bin: lid, handle and a body with two slots.
        return Union(
            {Segment({0.18f, 0.76f}, {0.82f, 0.76f}, 0.08f), Segment({0.40f, 0.86f}, {0.60f, 0.86f}, 0.07f),
             Cut(Polygon({{0.26f, 0.68f}, {0.30f, 0.12f}, {0.70f, 0.12f}, {0.74f, 0.68f}}),
                 Union({Box({0.40f, 0.22f}, {0.45f, 0.58f}), Box({0.55f, 0.22f}, {0.60f, 0.58f})}))});
    case PanelIcon::NextLevel:
        return Union({Polygon({{0.20f, 0.18f}, {0.60f, 0.50f}, {0.20f, 0.82f}}),
                      Segment({0.74f, 0.20f}, {0.74f, 0.80f}, 0.12f)});
    }
    // Reached by a value with no case above. A disc of radius zero comes out fully transparent,
    // because the nearest pixel centres are about 0.7 pixel from its middle.
    return Disc({0.5f, 0.5f}, 0.0f);
}

// Colour stays white and only alpha carries the shape. `unitsPerPixel` ties the shape's units to
// pixels, and row 0 is the shape's bottom.
Engine::Texture Rasterise(const Shape& shape, int width, int height, float unitsPerPixel) {
    Engine::Texture t;
    t.width = width;
    t.height = height;
    t.rgba.assign(std::size_t(width * height * 4), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const vec2 p((float(x) + 0.5f) * unitsPerPixel, (float(y) + 0.5f) * unitsPerPixel);
            // One pixel of smoothing across the edge.
            const float alpha = std::clamp(0.5f - shape(p) / unitsPerPixel, 0.0f, 1.0f);
            // A pixel centre a quarter of a pixel outside the edge has alpha 0.25, stored as 64;
            // one exactly on the edge has 0.5, stored as 128.
            t.rgba[std::size_t((y * width + x) * 4 + 3)] = std::uint8_t(std::lround(alpha * 255.0f));
        }
    return t;
}

// The lock is held while `make` runs, so two threads can't draw the same picture twice. `make`
// must therefore not ask for another texture with the same key type, as the mutex is one per key
// type and not recursive.
template <typename Key>
Engine::TexturePtr Cached(std::map<Key, Engine::TexturePtr>& cache, const Key& key,
                          const std::function<Engine::Texture()>& make) {
    static std::mutex guard;
    std::lock_guard lock(guard);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    auto made = std::make_shared<const Engine::Texture>(make());
    cache.emplace(key, made);
    return made;
}

} // namespace

Engine::TexturePtr PanelIconTexture(PanelIcon icon) {
    static std::map<PanelIcon, Engine::TexturePtr> cache;
    return Cached<PanelIcon>(cache, icon, [icon] {
        return Rasterise(IconShape(icon), iconSize, iconSize, 1.0f / float(iconSize));
    });
}

Engine::TexturePtr SoundOnIcon() {
    return PanelIconTexture(PanelIcon::SoundOn);
}

Engine::TexturePtr SoundOffIcon() {
    return PanelIconTexture(PanelIcon::SoundOff);
}

Engine::TexturePtr RoundedRectSprite(int width, int height, int radius) {
    static std::map<std::tuple<int, int, int>, Engine::TexturePtr> cache;
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Sizes are clamped before they form the key, so equal results share one entry: 40 by 20 with
    // radius 50 becomes radius 10.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    return Cached<std::tuple<int, int, int>>(cache, {width, height, radius}, [=] {
        const Shape box = Box({0.0f, 0.0f}, {float(width), float(height)}, float(radius));
        // This box is measured in pixels already, hence one unit per pixel.
        return Rasterise(box, width, height, 1.0f);
    });
}

} // namespace Content
