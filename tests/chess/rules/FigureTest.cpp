/*
 * Checks that a figure's colour and printed name follow from its number, even for numbers without
 * a name.
 */
#include "chess/Figure.h"

#include <gtest/gtest.h>

namespace Chess {
namespace {

TEST(Figure, ColourIsTestedOnTheNumber) {
    struct Case {
        Figure figure;
        bool white;
        bool black;
    };
    // Empty is neither white nor black, so "not white" must not be read as "black".
    for (const Case c : {Case{Figure::Empty, false, false}, Case{Figure::KingWhite, true, false},
                         Case{Figure::PawnBlack, false, true}, Case{Figure::KingBlack, false, true}}) {
        EXPECT_EQ(IsWhite(c.figure), c.white) << FigureName(c.figure);
        EXPECT_EQ(IsBlack(c.figure), c.black) << FigureName(c.figure);
    }
}

TEST(Figure, NamesFallBackToTheNumber) {
    EXPECT_EQ(FigureName(Figure::HorseBlack), "HorseBlack");
    EXPECT_EQ(FigureName(static_cast<Figure>(13)), "13");
    EXPECT_EQ(FigureName(static_cast<Figure>(-1)), "-1");
}

} // namespace
} // namespace Chess
