/*
 * Checks that a missing font leaves the rasterizer usable but without text, and that measured
 * sizes follow the text and the font size.
 */
#include "app/TextRasterizer.h"

#include <gtest/gtest.h>

namespace {

// Without its font the game still runs, only without text.
TEST(TextRasterizer, AMissingFontTurnsTextOffInsteadOfFailing) {
    Frontend::TextRasterizer text("/nonexistent/font.ttf");
    EXPECT_FALSE(text.Available());
    EXPECT_EQ(text.Render("E4", 20).texture, 0u);
    // Starting at -1 shows that a failed Measure still sets the width to zero.
    int w = -1, h = -1;
    EXPECT_FALSE(text.Measure("E4", 20, w, h));
    EXPECT_EQ(w, 0);
    text.EndFrame();
}

TEST(TextRasterizer, MeasuresGrowWithTheTextAndTheSize) {
    Frontend::TextRasterizer text;
    ASSERT_TRUE(text.Available());
    int w1, h1, w2, h2, w3, h3;
    ASSERT_TRUE(text.Measure("E4", 20, w1, h1));
    ASSERT_TRUE(text.Measure("E4 E4", 20, w2, h2));
    ASSERT_TRUE(text.Measure("E4", 40, w3, h3));
    EXPECT_GT(w2, w1);
    EXPECT_EQ(h2, h1);
    // Sizes are whole pixels, so doubling is only approximate: a width of 30 may become 60, give
    // or take 5.
    EXPECT_NEAR(double(w3) / w1, 2.0, 0.2);
    EXPECT_NEAR(double(h3) / h1, 2.0, 0.2);
}

} // namespace
