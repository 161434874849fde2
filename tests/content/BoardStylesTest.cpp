/*
 * Checks the board styles by measuring their meshes and texture pixels instead of comparing them
 * with stored pictures. Small helpers turn texels into luminance and summarise it per square, and
 * the tests compare those figures between squares, between the squares and the frame, and between
 * styles. In the texture, rank runs along x and file along y, with the squares in the left half
 * and the frame's material in the right half. The thresholds are therefore tied to how the
 * textures are drawn and may need care when a look is changed.
 */
#include "MeshChecks.h"

#include "content/BoardMeshes.h"
#include "content/BoardStyles.h"
#include "content/BoardTextures.h"
#include "content/MeshTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Content::BoardLook;
using Content::SquarePixels;

// Texels lie row by row with four bytes each. The three weights add up to 1, so the result runs
// from 0 for black to 1 for white. There is no bounds check: x and y must lie inside the texture.
float Luminance(const Engine::Texture& t, int x, int y) {
    const std::uint8_t* p = &t.rgba[(std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4];
    return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
}

// Mean luminance of a square's texels, `inset` texels in from its edges.
float SquareMean(const Engine::Texture& t, int rank, int file, int inset = 4) {
    // The inset keeps edge texels, such as grout, from colouring the mean. It must stay below half
    // of SquarePixels, or no texel is counted and the division is 0 by 0.
    double sum = 0.0;
    int count = 0;
    for (int y = file * SquarePixels + inset; y < (file + 1) * SquarePixels - inset; ++y)
        for (int x = rank * SquarePixels + inset; x < (rank + 1) * SquarePixels - inset; ++x, ++count)
            sum += Luminance(t, x, y);
    return float(sum / count);
}

// Standard deviation of the luminance inside a square.
float SquareSpread(const Engine::Texture& t, int rank, int file) {
    // Uses the same inset of 4 as the default of SquareMean, so the mean and the deviations cover
    // the same texels.
    float mean = SquareMean(t, rank, file);
    double sum = 0.0;
    int count = 0;
    for (int y = file * SquarePixels + 4; y < (file + 1) * SquarePixels - 4; ++y)
        for (int x = rank * SquarePixels + 4; x < (rank + 1) * SquarePixels - 4; ++x, ++count)
            sum += (Luminance(t, x, y) - mean) * (Luminance(t, x, y) - mean);
    return float(std::sqrt(sum / count));
}

// FindBoardStyle gives null for an unknown name and the result is dereferenced at once, so name
// must be one of the styles, spelled exactly.
const Engine::Texture& TextureOf(const char* name) {
    return *Content::FindBoardStyle(name)->boardTexture;
}

TEST(BoardStyles, TheFourStylesInMenuOrderEachComplete) {
    const auto& styles = Content::BoardStyles();
    ASSERT_EQ(styles.size(), 4u);
    const char* names[] = {"Marble", "Normal", "Tiled", "Wood"};
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const auto& s = styles[i];
        EXPECT_EQ(s.name, names[i]);
        ASSERT_NE(s.boardMesh, nullptr);
        ASSERT_NE(s.boardTexture, nullptr);
        EXPECT_EQ(s.boardTexture->width, Content::BoardTextureWidth);
        EXPECT_EQ(s.boardTexture->height, Content::BoardTextureHeight);
        EXPECT_EQ(s.boardTexture->rgba.size(),
                  std::size_t(s.boardTexture->width * s.boardTexture->height * 4));
        // Uses the same weights as Luminance but on the style's own colour values, without the
        // division by 255.
        auto lum = [](Engine::Rgba c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
        EXPECT_GT(lum(s.lightSquare), lum(s.darkSquare) + 0.2f) << s.name;
        EXPECT_GT(lum(s.whiteFigure), lum(s.blackFigure) + 0.4f) << s.name;
        EXPECT_EQ(Content::FigureColour(s, Chess::Figure::QueenBlack), s.blackFigure);
        EXPECT_EQ(Content::FigureColour(s, Chess::Figure::PawnWhite), s.whiteFigure);
        // The pointer must be to the entry in the list itself, not to an equal copy.
        EXPECT_EQ(Content::FindBoardStyle(s.name), &s);
    }
    EXPECT_EQ(Content::FindBoardStyle("Plastic"), nullptr);
    EXPECT_EQ(Content::FindBoardStyle("marble"), nullptr) << "names are exact";
}

TEST(BoardStyles, EveryBoardMeshIsAClosedSlabWithThePlayingSurfaceAtZero) {
    for (const auto& s : Content::BoardStyles()) {
        const auto& mesh = *s.boardMesh;
        EXPECT_TRUE(ContentTests::WellFormed(mesh)) << s.name;
        EXPECT_TRUE(ContentTests::Closed(mesh)) << s.name;
        EXPECT_GT(ContentTests::NormalsAgreeWithWinding(mesh), 0.99f) << s.name;
        Engine::Vec3 low, high;
        Content::MeshTools::Extent(mesh, low, high);
        // The top lies at y = 0 and the slab hangs below it, so -low.y is its thickness. The equal
        // extents on either side put the board's centre at the origin.
        EXPECT_FLOAT_EQ(high.y, 0.0f) << s.name;
        EXPECT_LT(low.y, -0.1f) << s.name;
        EXPECT_GT(high.x, 4.2f) << "a frame round the squares";
        EXPECT_FLOAT_EQ(high.x, -low.x);
        EXPECT_FLOAT_EQ(high.z, -low.z);
        // The slab must fill between 90 and 100 percent of its bounding box, taken as square in
        // plan. With a side of 9 and a thickness of 0.5 the box holds 40.5, so the volume has to
        // lie between 36.45 and 40.5. A negative value, from triangles wound the wrong way, fails
        // too.
        float side = high.x - low.x, volume = Content::MeshTools::SignedVolume(mesh);
        EXPECT_GT(volume, 0.9f * side * side * -low.y) << s.name;
        EXPECT_LT(volume, side * side * -low.y) << s.name;
        for (auto& v : mesh.vertices) {
            EXPECT_GE(v.uv.x, 0.0f);
            EXPECT_LE(v.uv.x, 1.0f);
            EXPECT_GE(v.uv.y, 0.0f);
            EXPECT_LE(v.uv.y, 1.0f);
        }
    }
}

TEST(BoardMeshes, SquaresMapOntoTheirTexelsAndTheFrameOntoTheRightHalf) {
    auto mesh = Content::BuildBoardMesh();
    for (auto& v : mesh.vertices) {
        // Picks the vertices on the flat top within the 8 by 8 squares. Frame vertices can share
        // the positions along the border, so the texture coordinate is what tells the two apart.
        bool playing = v.normal.y > 0.99f && std::abs(v.position.x) <= 4.0f &&
                       std::abs(v.position.z) <= 4.0f && v.position.y == 0.0f;
        bool onSquares = v.uv.x <= 0.5f;
        if (playing && onSquares) {
            // Rank along X, file along Z: the corner at (-4, -4) is texel (0, 0).
            EXPECT_FLOAT_EQ(v.uv.x, (v.position.x + 4.0f) / 16.0f);
            // The squares take half the texture's width but its full height, hence 16 against 8.
            // The corner at (4, 4) maps to (0.5, 1).
            EXPECT_FLOAT_EQ(v.uv.y, (v.position.z + 4.0f) / 8.0f);
        } else {
            // Whatever is not a square's corner, the sides and underside included, must draw from
            // the frame's half.
            EXPECT_GE(v.uv.x, 0.5f) << v.position.x << " " << v.position.y << " " << v.position.z;
        }
    }
}

// The parameter is a style name, so each TEST_P below runs once for every name given to
// INSTANTIATE_TEST_SUITE_P.
class EveryLook : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryLook, SquaresAlternateWithA1Dark) {
    const auto& t = TextureOf(GetParam());
    for (int rank = 0; rank < 8; ++rank)
        for (int file = 0; file < 8; ++file) {
            // Rank and file count from zero, so a1 has the sum 0 and is dark. Looking only at the
            // next rank and the next file still covers every neighbouring pair once.
            bool dark = (rank + file) % 2 == 0;
            float here = SquareMean(t, rank, file);
            // Darker (or lighter) than each neighbour of the other colour.
            if (rank < 7) {
                // A dark square must be darker than its neighbour and a light one must not be: (0,
                // 0) has to lie below (1, 0), and (1, 0) must not lie below (2, 0).
                EXPECT_EQ(here < SquareMean(t, rank + 1, file), dark) << rank << "," << file;
            }
            if (file < 7) {
                EXPECT_EQ(here < SquareMean(t, rank, file + 1), dark) << rank << "," << file;
            }
        }
}

TEST_P(EveryLook, IsOpaqueAndTheFrameIsNotASquare) {
    const auto& t = TextureOf(GetParam());
    // Starting at 3 and stepping by 4 visits just the alpha bytes.
    for (std::size_t i = 3; i < t.rgba.size(); i += 4) ASSERT_EQ(t.rgba[i], 255);
    // The frame's texels are a material of their own, not a copy of the squares.
    double difference = 0.0;
    // Each sampled texel of the squares is compared with the one half a width to its right, in the
    // frame's material. Every second row and column is used, so a texture of 64 by 32 gives 16
    // times 16 samples, which is the divisor 32 / 2 * 64 / 4 = 256.
    for (int y = 0; y < t.height; y += 2)
        for (int x = 0; x < t.width / 2; x += 2)
            difference += std::abs(Luminance(t, x, y) - Luminance(t, x + t.width / 2, y));
    EXPECT_GT(difference / (t.height / 2 * t.width / 4), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Styles, EveryLook, ::testing::Values("Marble", "Normal", "Tiled", "Wood"));

TEST(BoardTextures, TheStylesLookDifferent) {
    const auto& styles = Content::BoardStyles();
    for (std::size_t a = 0; a < styles.size(); ++a)
        for (std::size_t b = a + 1; b < styles.size(); ++b) {
            const auto& ta = *styles[a].boardTexture;
            const auto& tb = *styles[b].boardTexture;
            double difference = 0.0;
            // Looks at every seventh texel and leaves out alpha. The difference is on the 0 to 255
            // scale, so a pair must differ by more than 12 steps per channel on average. Both
            // textures are read with the same index and so need the same size.
            for (std::size_t i = 0; i < ta.rgba.size(); i += 4 * 7)
                for (int c = 0; c < 3; ++c) difference += std::abs(int(ta.rgba[i + c]) - int(tb.rgba[i + c]));
            EXPECT_GT(difference / double(ta.rgba.size() / (4 * 7) * 3), 12.0)
                << styles[a].name << " " << styles[b].name;
        }
}

TEST(BoardTextures, NormalIsPlainWhileMarbleAndWoodCarryPattern) {
    float plain = 0.0f, marble = 0.0f, wood = 0.0f;
    for (int rank = 0; rank < 8; ++rank)
        for (int file = 0; file < 8; ++file) {
            // Normal is judged by its most uneven square, so a single patterned one would fail.
            // Marble and Wood are judged by their average over the 64 squares.
            plain = std::max(plain, SquareSpread(TextureOf("Normal"), rank, file));
            marble += SquareSpread(TextureOf("Marble"), rank, file) / 64.0f;
            wood += SquareSpread(TextureOf("Wood"), rank, file) / 64.0f;
        }
    EXPECT_LT(plain, 0.01f);
    EXPECT_GT(marble, 0.03f);
    EXPECT_GT(wood, 0.03f);
}

TEST(BoardTextures, MarbleHasVeinsOnEverySquare) {
    // Veins are thin streaks well away from the stone's own colour.
    const auto& t = TextureOf("Marble");
    for (int rank = 0; rank < 8; ++rank)
        for (int file = 0; file < 8; ++file) {
            float mean = SquareMean(t, rank, file), far = 0.0f;
            int veined = 0, count = 0;
            for (int y = file * SquarePixels + 2; y < (file + 1) * SquarePixels - 2; ++y)
                for (int x = rank * SquarePixels + 2; x < (rank + 1) * SquarePixels - 2; ++x, ++count) {
                    float d = std::abs(Luminance(t, x, y) - mean);
                    far = std::max(far, d);
                    // Two limits work together: at least one texel must lie more than 0.2 from the
                    // square's mean, while those beyond 0.12 must exist but stay under a third of
                    // the texels looked at.
                    if (d > 0.12f) ++veined;
                }
            EXPECT_GT(far, 0.2f) << rank << "," << file;
            EXPECT_GT(veined, 0) << rank << "," << file;
            EXPECT_LT(veined, count / 3) << "veins, not a second stone";
        }
}

TEST(BoardTextures, TilesSitInGroutOfOneColourOnBothSquareColours) {
    const auto& t = TextureOf("Tiled");
    auto at = [&](int x, int y) {
        return &t.rgba[(std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4];
    };
    // Grout is summed apart for dark and light squares so that the two averages can be compared at
    // the end.
    double groutLight = 0, groutDark = 0;
    int nLight = 0, nDark = 0;
    for (int rank = 0; rank < 8; ++rank)
        for (int file = 0; file < 8; ++file) {
            bool dark = (rank + file) % 2 == 0;
            // Along the square's left edge: one texel in lies in the grout, ten in on the glaze.
            for (int y = file * SquarePixels + 8; y < (file + 1) * SquarePixels - 8; ++y) {
                float grout = Luminance(t, rank * SquarePixels + 1, y);
                float glaze = Luminance(t, rank * SquarePixels + 10, y);
                (dark ? groutDark : groutLight) += grout;
                (dark ? nDark : nLight) += 1;
                // The grout may be lighter or darker than the glaze beside it, so only the size of
                // the difference is tested, row by row.
                EXPECT_GT(std::abs(grout - glaze), 0.05f) << rank << "," << file << " y " << y;
                // Grout is grey: its channels stay close together.
                const std::uint8_t* p = at(rank * SquarePixels + 1, y);
                // Red is compared with blue; green is not looked at.
                EXPECT_LT(std::abs(int(p[0]) - int(p[2])), 30);
            }
        }
    // The averages may differ by 0.03 at most, so the grout cannot take on the colour of the
    // square it surrounds.
    EXPECT_NEAR(groutLight / nLight, groutDark / nDark, 0.03);
}

// Which way a square's grain runs: the luminance changes more across the grain than along it.
bool GrainAlongX(const Engine::Texture& t, int rank, int file) {
    // Sums the steps between neighbouring texels in both directions. The loops end one texel
    // earlier than a margin of 2 would need, because x + 1 and y + 1 are read too and should stay
    // within that margin.
    double alongX = 0, alongY = 0;
    for (int y = file * SquarePixels + 2; y < (file + 1) * SquarePixels - 3; ++y)
        for (int x = rank * SquarePixels + 2; x < (rank + 1) * SquarePixels - 3; ++x) {
            alongX += std::abs(Luminance(t, x + 1, y) - Luminance(t, x, y));
            alongY += std::abs(Luminance(t, x, y + 1) - Luminance(t, x, y));
        }
    return alongX < alongY;
}

TEST(BoardTextures, WoodGrainTurnsFromSquareToSquare) {
    const auto& t = TextureOf("Wood");
    for (int rank = 0; rank < 8; ++rank)
        for (int file = 0; file < 8; ++file) {
            bool dark = (rank + file) % 2 == 0;
            // Light squares must have their grain along x and dark ones along y, so neighbours are
            // turned a quarter against each other.
            EXPECT_EQ(GrainAlongX(t, rank, file), !dark) << rank << "," << file;
        }
}

// The pixels must follow from the look and the seed: two builds with seed 7 agree byte for byte,
// while seed 8 has to change something.
TEST(BoardTextures, SameSeedSamePixelsOtherSeedOtherPixels) {
    for (auto look : {BoardLook::Marble, BoardLook::Tiled, BoardLook::Wood}) {
        auto a = Content::BuildBoardTexture(look, 7);
        auto b = Content::BuildBoardTexture(look, 7);
        auto c = Content::BuildBoardTexture(look, 8);
        EXPECT_EQ(a.rgba, b.rgba);
        EXPECT_NE(a.rgba, c.rgba);
    }
}

} // namespace
