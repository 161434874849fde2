/*
 * Checks the flat form of the figures: a disc mesh, a picture for each figure to show on it, and
 * the text symbols. The mesh test fixes how texture coordinates follow board directions, and the
 * picture tests read raw RGBA bytes with row 0 at the bottom; both must agree for a figure to
 * stand upright. Brightness is judged from the red byte alone. Values 1 to 6 are White's figures,
 * and adding 6 gives Black's figure of the same kind.
 */
#include "MeshChecks.h"

#include "content/FlatFigures.h"
#include "content/MeshTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Chess::Figure;

TEST(FlatFigures, TokenIsAClosedDiscWithThePictureOnTop) {
    auto mesh = Content::FlatFigureMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(ContentTests::WellFormed(*mesh));
    EXPECT_TRUE(ContentTests::Closed(*mesh));
    EXPECT_GT(Content::MeshTools::SignedVolume(*mesh), 0.0f);
    Engine::Vec3 low, high;
    Content::MeshTools::Extent(*mesh, low, high);
    EXPECT_FLOAT_EQ(low.y, 0.0f);
    EXPECT_FLOAT_EQ(high.y, Content::FlatFigureHeight);
    EXPECT_NEAR(high.x, Content::FlatFigureRadius, 1e-4f);
    // At x = -radius v is 0.5 + 0.5 = 1, the top of the picture, and on the axis both coordinates
    // are 0.5. The rule holds for every vertex, the underside included.
    for (auto& v : mesh->vertices) {
        // As White's top-down camera sees it: -X is up in the picture and -Z is right.
        EXPECT_NEAR(v.uv.y, 0.5f - 0.5f * v.position.x / Content::FlatFigureRadius, 1e-5f);
        EXPECT_NEAR(v.uv.x, 0.5f - 0.5f * v.position.z / Content::FlatFigureRadius, 1e-5f);
    }
}

// Texels of the picture that differ clearly from the token's colour at the centre's left edge.
int FigureTexels(const Engine::Texture& t) {
    const int size = t.width;
    // Needs a square picture, and a figure that doesn't reach the seventh texel of the middle row.
    const std::uint8_t* background = &t.rgba[(std::size_t(size / 2) * std::size_t(size) + 6) * 4];
    int count = 0;
    for (std::size_t i = 0; i < t.rgba.size(); i += 4)
        if (std::abs(int(t.rgba[i]) - int(background[0])) > 60) ++count;
    return count;
}

TEST(FlatFigures, EveryFigureHasItsOwnPictureAndEmptyHasNone) {
    EXPECT_EQ(Content::FlatFigureTexture(Figure::Empty), nullptr);
    std::vector<Engine::TexturePtr> all;
    for (int f = 1; f <= 12; ++f) {
        auto t = Content::FlatFigureTexture(Figure(f));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width, Content::FlatFigureTextureSize);
        EXPECT_EQ(t->height, Content::FlatFigureTextureSize);
        EXPECT_GT(FigureTexels(*t), t->width * t->height / 20) << Chess::FigureName(Figure(f));
        // Compares the bytes, not the pointers, so two separate textures with the same picture
        // fail as well.
        for (auto& other : all) EXPECT_NE(t->rgba, other->rgba) << Chess::FigureName(Figure(f));
        all.push_back(t);
    }
}

TEST(FlatFigures, ValuesThatAreNoFigureGiveNoPicture) {
    for (int value : {0, 13, -1, 99}) {
        EXPECT_EQ(Content::FlatFigureTexture(Figure(value)), nullptr) << value;
        // The builder returns by value, so it reports a bad figure with an empty texture where the
        // lookup gives null.
        auto built = Content::BuildFlatFigureTexture(Figure(value));
        EXPECT_EQ(built.width, 0) << value;
        EXPECT_TRUE(built.rgba.empty()) << value;
    }
}

TEST(FlatFigures, WhiteTokensAreLightAndBlackTokensDark) {
    for (int f = 1; f <= 6; ++f) {
        auto white = Content::FlatFigureTexture(Figure(f));
        auto black = Content::FlatFigureTexture(Figure(f + 6));
        const int size = white->width;
        // The centre of the picture is on the figure; a point near the token's edge is the token.
        std::size_t centre = (std::size_t(size / 2) * std::size_t(size) + std::size_t(size / 2)) * 4;
        std::size_t token = (std::size_t(size / 2) * std::size_t(size) + 8) * 4;
        EXPECT_GT(white->rgba[centre], 200) << f;
        EXPECT_LT(black->rgba[centre], 60) << f;
        EXPECT_GT(white->rgba[token], black->rgba[token] + 100) << f;
    }
}

TEST(FlatFigures, PictureStandsUprightWithTheBaseAtTheBottomRow) {
    // Row 0 is the bottom of the picture: the base is wider than the top of every figure.
    for (int f = 1; f <= 6; ++f) {
        auto t = Content::FlatFigureTexture(Figure(f));
        const int size = t->width;
        // The largest number of bright texels in one row, from y0 up to but not including y1. Dark
        // gaps inside a figure aren't counted.
        auto width = [&](int y0, int y1) {
            int widest = 0;
            for (int y = y0; y < y1; ++y) {
                int n = 0;
                for (int x = 0; x < size; ++x)
                    n += t->rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4] > 245;
                widest = std::max(widest, n);
            }
            return widest;
        };
        // The 40 rows around the middle belong to neither side, which keeps a figure's waist out
        // of the comparison.
        EXPECT_GT(width(0, size / 2 - 20), width(size / 2 + 20, size)) << f;
    }
}

// The first code point of a UTF-8 string.
char32_t FirstCodePoint(std::string_view s) {
    // Decodes only the three-byte form, which the chess symbols use: E2 99 94 gives 0x2000 | 0x640
    // | 0x14 = 0x2654, the white king. The masks also drop the sign bits that a signed char brings
    // along when widened.
    if (s.size() < 3) return 0;
    return char32_t((s[0] & 0x0f) << 12 | (s[1] & 0x3f) << 6 | (s[2] & 0x3f));
}

TEST(FlatFigures, GlyphsAreTheUnicodeChessSymbolsOfEachFigure) {
    struct Case {
        Figure figure;
        char32_t symbol;
    };
    const Case cases[] = {
        {Figure::KingWhite, U'♔'},   {Figure::QueenWhite, U'♕'}, {Figure::CastleWhite, U'♖'},
        {Figure::BishopWhite, U'♗'}, {Figure::HorseWhite, U'♘'}, {Figure::PawnWhite, U'♙'},
        {Figure::KingBlack, U'♚'},   {Figure::QueenBlack, U'♛'}, {Figure::CastleBlack, U'♜'},
        {Figure::BishopBlack, U'♝'}, {Figure::HorseBlack, U'♞'}, {Figure::PawnBlack, U'♟'},
    };
    for (auto& c : cases) {
        auto glyph = Content::FigureGlyph(c.figure);
        EXPECT_EQ(glyph.size(), 3u);
        EXPECT_EQ(FirstCodePoint(glyph), c.symbol) << Chess::FigureName(c.figure);
    }
    EXPECT_TRUE(Content::FigureGlyph(Figure::Empty).empty());
    EXPECT_TRUE(Content::FigureGlyph(Figure(13)).empty());
}

} // namespace
