/*
 * Paints the game's own adverts in code and picks one to answer a request. Each table entry joins
 * a keyword and a caption to a painter, a plain function from a point to a colour, which Paint
 * samples once per pixel. Choosing an advert and listing the captions go through the same filter,
 * so both see the same order. The table is constant and each chosen advert gets a new texture.
 */
#include "content/HouseAdverts.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Content {

namespace {

using Colour = glm::vec3;

constexpr int Width = 480;
constexpr int Height = 270;

// A picture in 0..1 coordinates (x right, y up): the colour at a point.
using Painter = Colour (*)(float x, float y);

// Takes a signed distance in picture heights, negative inside the shape. On the border it gives
// 0.5; half a pixel inside gives 1 and half a pixel outside gives 0.
float Edge(float distance) {
    // Soft over about one pixel, so shapes do not look jagged.
    return std::clamp(0.5f - distance * float(Height), 0.0f, 1.0f);
}

// The sides are slightly darker than the middle: the factor falls from 1 at x = 0.5 to 0.94 at
// either edge.
Colour Backdrop(float x, float y, Colour top, Colour bottom) {
    return glm::mix(bottom, top, y) * (1.0f - 0.12f * std::abs(x - 0.5f));
}

// A board seen from straight above.
Colour TopDownBoard(float x, float y) {
    Colour c = Backdrop(x, y, {0.10f, 0.38f, 0.42f}, {0.04f, 0.16f, 0.20f});
    // Lengths are in picture heights, so the squares come out square; the picture is about 1.78
    // wide and the board starts at about 0.49.
    const float side = 0.8f, left = (float(Width) / Height * 0.5f - side * 0.5f), bottom = 0.1f;
    const float bx = (x * float(Width) / Height - left) / side, by = (y - bottom) / side;
    // The range test must come before the casts, which round towards zero and would pull points
    // just outside the board into its first row or column.
    if (bx >= 0 && bx < 1 && by >= 0 && by < 1) {
        // An even sum is dark, which makes the bottom left square dark, as on a real board.
        const bool dark = (int(bx * 8) + int(by * 8)) % 2 == 0;
        c = dark ? Colour(0.36f, 0.24f, 0.16f) : Colour(0.93f, 0.86f, 0.72f);
    }
    return c;
}

// A light and a dark half, a figure's disc on each: two players on one device.
Colour TwoSides(float x, float y) {
    const float aspect = float(Width) / Height;
    Colour c = x < 0.5f ? Colour(0.90f, 0.88f, 0.84f) : Colour(0.14f, 0.15f, 0.18f);
    const auto disc = [&](float cx, Colour ink) {
        // Scaling x by the aspect keeps the disc round. Each call blends into the captured colour,
        // over what is already there.
        const float d = std::hypot((x - cx) * aspect, y - 0.5f) - 0.22f;
        c = glm::mix(c, ink, Edge(d));
    };
    disc(0.25f, {0.14f, 0.15f, 0.18f});
    disc(0.75f, {0.90f, 0.88f, 0.84f});
    return c;
}

// Eight bars rising: eight levels to unlock.
Colour RisingBars(float x, float y) {
    Colour c = Backdrop(x, y, {0.30f, 0.16f, 0.40f}, {0.10f, 0.05f, 0.16f});
    // Ten columns, the outer two left as margins: they give -1 and 8, which the test below
    // rejects.
    const int bar = int(x * 10.0f) - 1;
    const float within = x * 10.0f - std::floor(x * 10.0f);
    // The bar fills the middle 70% of its column. Tops rise from 0.245 for bar 0 to 0.91 for bar
    // 7.
    if (bar >= 0 && bar < 8 && within > 0.15f && within < 0.85f && y > 0.1f &&
        y < 0.15f + 0.095f * float(bar + 1))
        c = glm::mix(Colour(0.75f, 0.55f, 0.15f), Colour(0.98f, 0.80f, 0.30f), float(bar) / 7.0f);
    return c;
}

// A ring with a gap and a head: a move taken back.
Colour TurnBack(float x, float y) {
    const float aspect = float(Width) / Height;
    Colour c = Backdrop(x, y, {0.14f, 0.22f, 0.44f}, {0.05f, 0.08f, 0.18f});
    const float px = (x - 0.5f) * aspect, py = y - 0.5f;
    const float r = std::hypot(px, py), angle = std::atan2(py, px);
    // Angles run from -pi to pi, so the cut at -2.2 leaves a gap of about 54 degrees at the lower
    // left. The band covers radii 0.23 to 0.33.
    if (angle > -2.2f) c = glm::mix(c, Colour(0.95f, 0.62f, 0.15f), Edge(std::abs(r - 0.28f) - 0.05f));
    // The head: a triangle at the ring's open end, pointing down-left along it.
    const glm::vec2 p(px, py), a(-0.36f, -0.24f), b(-0.10f, -0.34f), d(-0.29f, -0.45f);
    // Positive when w lies to the left of the line from u to v, negative to the right.
    const auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
        return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
    };
    const float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
    // Inside means the same side of all three edges; accepting both signs makes the corner order
    // irrelevant.
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) c = Colour(0.95f, 0.62f, 0.15f);
    return c;
}

struct Advert {
    const char* keyword;
    const char* caption;
    Painter paint;
};

// Entries under one keyword take turns in the order written here.
constexpr Advert adverts[] = {
    {"chess", "Try the 2D view: the 2D / 3D button shows the board from straight above.", TopDownBoard},
    {"chess", "Two players, one phone: start a two-player game and take turns.", TwoSides},
    {"chess", "Beat a level to unlock the next one: eight bots are waiting.", RisingBars},
    {"chess", "A slip? Undo takes back your move and the bot's answer.", TurnBack},
};

Engine::TexturePtr Paint(Painter paint) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = Width;
    texture->height = Height;
    texture->rgba.resize(std::size_t(Width) * Height * 4);
    for (int py = 0; py < Height; ++py)
        for (int px = 0; px < Width; ++px) {
            // Sampling at pixel centres keeps x and y strictly between 0 and 1, and row 0 is the
            // bottom of the picture. The clamp keeps the byte conversion below in range.
            const Colour c =
                glm::clamp(paint((float(px) + 0.5f) / Width, (float(py) + 0.5f) / Height), 0.0f, 1.0f);
            std::uint8_t* out = &texture->rgba[(std::size_t(py) * Width + std::size_t(px)) * 4];
            out[0] = std::uint8_t(std::lround(c.r * 255.0f));
            out[1] = std::uint8_t(std::lround(c.g * 255.0f));
            out[2] = std::uint8_t(std::lround(c.b * 255.0f));
            out[3] = 255;
        }
    return texture;
}

// The pointers refer to the static table, so they stay valid after the call. Keywords must match
// exactly, case included.
std::vector<const Advert*> Filed(const std::string& keyword) {
    std::vector<const Advert*> found;
    for (const Advert& a : adverts)
        if (keyword == a.keyword) found.push_back(&a);
    return found;
}

} // namespace

std::optional<Engine::Ads::FullScreenContent> HouseAdvert(const Engine::Ads::AdRequest& request,
                                                          std::uint64_t serial) {
    for (const std::string& keyword : request.keywords) {
        const std::vector<const Advert*> filed = Filed(keyword);
        // Passing over keywords without adverts also keeps the modulo below from dividing by zero.
        if (filed.empty()) continue;
        // With four adverts filed, serials 0 to 3 show each once and serial 4 starts again.
        const Advert& chosen = *filed[serial % filed.size()];
        return Engine::Ads::FullScreenContent{Paint(chosen.paint), chosen.caption};
    }
    return std::nullopt;
}

std::vector<std::string> HouseAdvertCaptions(const std::string& keyword) {
    std::vector<std::string> captions;
    for (const Advert* a : Filed(keyword)) captions.emplace_back(a->caption);
    return captions;
}

} // namespace Content
