/*
 * Builds each flat figure's token mesh, picture and text glyph. A picture begins as polygons in
 * figure units, mostly cut from the turned profiles; Coverage rasterises them twice, once as they
 * are and once offset for the outline, and the results are blended over the token's colours. The
 * cached mesh and textures sit in function-local statics, so the first call pays for the building
 * and later calls return the same pointers.
 */
#include "content/FlatFigures.h"

#include "content/ExtrudedMesh.h"
#include "content/FigureMeshes.h"
#include "content/FigureProfiles.h"
#include "content/LatheMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Content {

namespace {

using Engine::Vec2;
using Polygon = std::vector<Vec2>;
using Colour = glm::vec3;

// The side silhouette of a turned profile: up the right side, down the mirrored left side. Rows
// above `cutAbove` are left out (the rook's hollow top, drawn as merlons instead).
Polygon Silhouette(const std::vector<ProfilePoint>& profile, float cutAbove = 1e9f) {
    Polygon right;
    // Sampling returns a sharp inner point twice, so the outline can hold repeated points.
    // Coverage skips the zero-length edge between them.
    for (auto& p : SampleProfile(profile, 0.02f)) {
        // Stops at the first row above the cut instead of filtering, so rows that dip below it
        // again further along the profile stay out too.
        if (p.y > cutAbove) break;
        right.push_back({p.r, p.y});
    }
    // Walking the right side backwards with x negated keeps the outline in one continuous turn;
    // the closing edge from last point to first is implied.
    Polygon out = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it) out.push_back({-it->x, it->y});
    return out;
}

// Twenty points, 18 degrees apart, counter-clockwise with y up.
Polygon Circle(Vec2 centre, float radius) {
    Polygon out;
    for (int i = 0; i < 20; ++i) {
        float a = 2.0f * std::numbers::pi_v<float> * float(i) / 20.0f;
        out.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

Polygon Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Expects a white kind; the caller maps black figures to it first. The shapes may overlap, because
// Coverage takes their union.
std::vector<Polygon> Shapes(Chess::Figure kind) {
    using namespace FigureProfiles;
    switch (kind) {
    case Chess::Figure::PawnWhite:
        return {Silhouette(Pawn())};
    case Chess::Figure::CastleWhite: {
        // The merlon boxes start 0.01 below the cut, since the last sampled row may lie a little
        // under it. At 0.13 wide they span -0.262 to -0.132, -0.065 to 0.065 and 0.132 to 0.262,
        // which is symmetric about x = 0.
        std::vector<Polygon> shapes = {Silhouette(Rook(), RookBandBase)};
        // Three merlons show from the side.
        for (float x : {-0.262f, -0.065f, 0.132f})
            shapes.push_back(Box(x, RookBandBase - 0.01f, x + 0.13f, RookTop));
        return shapes;
    }
    case Chess::Figure::BishopWhite:
        return {Silhouette(Bishop())};
    case Chess::Figure::QueenWhite: {
        std::vector<Polygon> shapes = {Silhouette(Queen())};
        for (float x : {-0.226f, -0.12f, 0.0f, 0.12f, 0.226f}) {
            shapes.push_back({{x - 0.05f, 1.42f}, {x + 0.05f, 1.42f}, {x, 1.53f}});
            // The ball reaches down to 1.515, below the triangle's tip at 1.53, so the two join
            // without a gap.
            shapes.push_back(Circle({x, 1.545f}, 0.03f));
        }
        return shapes;
    }
    case Chess::Figure::KingWhite:
        return {Silhouette(King()), KingCross()};
    case Chess::Figure::HorseWhite: {
        // Diagrams show the knight looking left.
        std::vector<Polygon> shapes = {Silhouette(KnightBase()), SmoothClosedCurve(KnightHead(), 5),
                                       SmoothClosedCurve(KnightMane(), 3)};
        // Mirroring reverses the winding, which the fill does not mind: Coverage counts crossings
        // and ignores their direction.
        for (auto& shape : shapes)
            for (auto& p : shape) p.x = -p.x;
        return shapes;
    }
    default:
        return {};
    }
}

// Coverage (0..1) of the union of polygons on a square grid, by scanlines on a 4 x 4 sample grid.
std::vector<float> Coverage(const std::vector<Polygon>& shapes, int size, Vec2 origin, float scale) {
    const int sub = 4;
    std::vector<float> coverage(std::size_t(size) * std::size_t(size), 0.0f);
    // One flag per sample, shared by the shapes, so a sample under two overlapping polygons still
    // counts once.
    std::vector<std::uint8_t> hits(std::size_t(size) * sub * std::size_t(size) * sub, 0);
    const int wide = size * sub;
    std::vector<float> crossings;
    for (auto& shape : shapes) {
        std::size_t n = shape.size();
        for (int row = 0; row < wide; ++row) {
            // Height of the sample row's centre in figure units; row 0 is the lowest, an eighth of
            // a texel above the origin.
            float y = origin.y + (float(row) + 0.5f) / float(sub) / scale;
            crossings.clear();
            for (std::size_t i = 0; i < n; ++i) {
                Vec2 a = shape[i], b = shape[(i + 1) % n];
                // Keeps only edges with one end at or below the line and the other above. A vertex
                // on the line is then not counted twice, horizontal edges drop out, and the
                // division below cannot be by zero.
                if ((a.y <= y) == (b.y <= y)) continue;
                crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit.
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                // Picks the samples whose centres lie between the crossings, clipped to the grid.
                // Crossings at texels 1.0 and 2.0 give ceil(3.5) = 4 and floor(7.5) = 7, the four
                // samples of texel 1.
                int c0 = std::max(0, int(std::ceil((crossings[k] - origin.x) * scale * float(sub) - 0.5f)));
                int c1 = std::min(wide - 1,
                                  int(std::floor((crossings[k + 1] - origin.x) * scale * float(sub) - 0.5f)));
                for (int c = c0; c <= c1; ++c)
                    hits[std::size_t(row) * std::size_t(wide) + std::size_t(c)] = 1;
            }
        }
    }
    // Each set sample adds 1/16, so a texel with all sixteen reaches exactly 1.
    for (int row = 0; row < wide; ++row)
        for (int c = 0; c < wide; ++c)
            if (hits[std::size_t(row) * std::size_t(wide) + std::size_t(c)])
                coverage[std::size_t(row / sub) * std::size_t(size) + std::size_t(c / sub)] +=
                    1.0f / float(sub * sub);
    return coverage;
}

} // namespace

Engine::MeshPtr FlatFigureMesh() {
    static const Engine::MeshPtr mesh = [] {
        const float r = FlatFigureRadius, h = FlatFigureHeight;
        // With each point sharp, the side, the bevel and the top get separate normals and a hard
        // edge between them. The bevel takes 0.009 off both radius and height.
        std::vector<ProfilePoint> profile = {{0.0f, 0.0f, true},
                                             {r, 0.0f, true},
                                             {r, h * 0.7f, true},
                                             {r - 0.3f * h, h, true},
                                             {0.0f, h, true}};
        LatheOptions options;
        options.segments = 48;
        // The lathe's own UVs run around the axis and along the profile; they are replaced from
        // the position below, so the centre gets (0.5, 0.5) and the point at x = -r gets (0.5, 1).
        auto token = std::make_shared<Engine::Mesh>(LatheMesh(profile, options));
        // The picture is laid over the top as White's top-down camera sees it: up (v) along -X, right
        // (u) along -Z; the rim and the side take the picture's edge.
        for (auto& v : token->vertices)
            v.uv = Vec2(0.5f - 0.5f * v.position.z / r, 0.5f - 0.5f * v.position.x / r);
        return token;
    }();
    return mesh;
}

Engine::Texture BuildFlatFigureTexture(Chess::Figure figure) {
    Engine::Texture texture;
    if (Chess::ToInt(figure) < 1 || Chess::ToInt(figure) >= Chess::FigureCount) return texture;
    const int size = FlatFigureTextureSize;
    texture.width = texture.height = size;
    texture.rgba.assign(std::size_t(size) * std::size_t(size) * 4, 255);

    const bool black = Chess::IsBlack(figure);
    const Chess::Figure kind = WhiteKind(figure);
    auto shapes = Shapes(kind);
    // Only the height is measured; horizontally the figure is centred on its axis, x = 0.
    float low = 1e9f, high = -1e9f;
    for (auto& shape : shapes)
        for (auto& p : shape) low = std::min(low, p.y), high = std::max(high, p.y);
    // Taller figures are drawn larger, but less than in proportion, as in diagrams.
    const float height = high - low;
    // A height of 1.9 fills 0.74 of the picture; one of 0.92 fills about 0.51, where plain
    // proportion would give 0.36.
    const float pictureHeight = 0.74f * std::sqrt(height / 1.9f);
    const float scale = pictureHeight * float(size) / height; // texels per figure unit
    // The figure-space point at the picture's lower corner: x = 0 falls in the middle and the
    // spare height is split evenly below and above.
    const Vec2 origin(-0.5f * float(size) / scale,
                      low - 0.5f * (float(size) - pictureHeight * float(size)) / scale);

    std::vector<Polygon> outlines;
    // 2.2 texels turned into figure units, so the line is equally thick whatever the figure's
    // scale.
    const float outlineWidth = 2.2f / scale;
    for (auto& shape : shapes) outlines.push_back(OffsetPolygon(shape, -outlineWidth));
    std::vector<float> fill = Coverage(shapes, size, origin, scale);
    std::vector<float> edge = Coverage(outlines, size, origin, scale);

    const Colour token = black ? Colour(0.2f, 0.2f, 0.22f) : Colour(0.9f, 0.87f, 0.8f);
    const Colour rim = black ? Colour(0.55f, 0.55f, 0.58f) : Colour(0.35f, 0.3f, 0.26f);
    const Colour body = black ? Colour(0.08f, 0.08f, 0.09f) : Colour(1.0f, 0.99f, 0.96f);
    const Colour line = black ? Colour(0.9f, 0.88f, 0.82f) : Colour(0.1f, 0.09f, 0.08f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (float(x) + 0.5f) / float(size) - 0.5f, dy = (float(y) + 0.5f) / float(size) - 0.5f;
            float radius = 2.0f * std::sqrt(dx * dx + dy * dy); // 1 at the token's edge
            // The ramp from token to rim is one texel wide, as a texel is 2 / size in this radius.
            float onRim = std::clamp((radius - 0.88f) * float(size) * 0.5f, 0.0f, 1.0f);
            Colour c = token + (rim - token) * onRim;
            std::size_t i = std::size_t(y) * std::size_t(size) + std::size_t(x);
            // The line goes down before the body, which covers it inside the figure. Only the part
            // outside the union shows, so no lines appear where shapes overlap.
            c = c + (line - c) * edge[i];
            c = c + (body - c) * fill[i];
            std::uint8_t* out = &texture.rgba[i * 4];
            for (int k = 0; k < 3; ++k) out[k] = std::uint8_t(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
            out[3] = 255;
        }
    }
    return texture;
}

Engine::TexturePtr FlatFigureTexture(Chess::Figure figure) {
    // The first request, for whichever figure, builds the whole set; slot 0 stays null.
    static const std::array<Engine::TexturePtr, Chess::FigureCount> textures = [] {
        std::array<Engine::TexturePtr, Chess::FigureCount> all{};
        for (int f = 1; f < Chess::FigureCount; ++f)
            all[std::size_t(f)] = std::make_shared<Engine::Texture>(BuildFlatFigureTexture(Chess::Figure(f)));
        return all;
    }();
    int index = Chess::ToInt(figure);
    return index >= 1 && index < Chess::FigureCount ? textures[std::size_t(index)] : nullptr;
}

std::string_view FigureGlyph(Chess::Figure figure) {
    // Indexed by the figure's number, so the order must follow the enum: white pawn, knight,
    // bishop, rook, queen, king, then black alike.
    static constexpr std::array<std::string_view, Chess::FigureCount> glyphs = {
        "", "♙", "♘", "♗", "♖", "♕", "♔", "♟", "♞", "♝", "♜", "♛", "♚",
    };
    int index = Chess::ToInt(figure);
    return index >= 0 && index < Chess::FigureCount ? glyphs[std::size_t(index)] : std::string_view{};
}

} // namespace Content
