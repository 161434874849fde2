/*
 * Checks the integer generator: its bounds, the evenness of small ranges, its seeding and the
 * exact bits it uses. Range leaves out the upper bound and RangeInclusive keeps it. Fixed seeds
 * make each run repeatable, so the statistical check cannot fail by chance from one run to the
 * next.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <vector>

using namespace Engine;

TEST(Random, DrawsStayWithinTheirBounds) {
    struct Case {
        int min, max;
        bool inclusive;
    };
    const Case cases[] = {
        {0, 1, false},
        {0, 2, false},
        {0, 6, false},
        {-5, 5, false},
        {7, 10, false},
        {INT_MIN, INT_MIN + 3, false},
        {INT_MAX - 3, INT_MAX, false},
        {INT_MIN, INT_MAX, false},
        {-1, 0, false},
        {0, 0, true},
        {0, 5, true},
        {-3, 3, true},
        {INT_MAX - 2, INT_MAX, true},
        {INT_MIN, INT_MIN + 2, true},
        {INT_MIN, INT_MAX, true},
    };
    Random random(12345);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + (c.inclusive ? "..=" : "..<") + std::to_string(c.max));
        // Widened to 64 bits because the full inclusive range holds 4294967296 values, more than
        // an int can count.
        const long long top = c.inclusive ? c.max : static_cast<long long>(c.max) - 1;
        std::map<int, int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int value = c.inclusive ? random.RangeInclusive(c.min, c.max) : random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, top);
            ++seen[value];
        }
        const long long span = top - c.min + 1;
        // With 10 values each is expected 400 times, and 300 to 500 is accepted. Wider ranges get
        // only the bounds check, as 4000 draws cannot cover them evenly.
        if (span <= 10) {
            // Small ranges: every value comes up, the last one included, in roughly equal shares.
            ASSERT_EQ(static_cast<long long>(seen.size()), span);
            for (const auto& [value, count] : seen)
                EXPECT_NEAR(count, 4000.0 / span, 4000.0 / span * 0.25) << value;
        }
    }
}

TEST(Random, EmptyOrReversedRangeGivesTheMinimum) {
    Random random(1);
    EXPECT_EQ(random.Range(10, 10), 10);
    EXPECT_EQ(random.Range(10, 3), 10);
    // The extremes reversed: max - min would overflow an int, yet the first argument must come
    // back.
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.RangeInclusive(10, 9), 10);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(2026), b(2026), other(2027);
    std::vector<int> first, second, third;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.Range(0, 1000));
        second.push_back(b.Range(0, 1000));
        third.push_back(other.Range(0, 1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);

    // Seeding again starts the sequence over, for the shared generator too.
    a.Seed(2026);
    Random::Global().Seed(2026);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Range(0, 1000), first[i]);
        // The shared generator is drawn in step with `a`, and both must replay the recorded
        // values.
        EXPECT_EQ(Random::Global().Range(0, 1000), first[i]);
    }
}

// The reduction is our own and not the standard library's distribution, so sequences do not
// change between platforms: for a power-of-two span it takes the generator's top bits.
TEST(Random, PowerOfTwoSpansTakeTheTopBitsOfTheMersenneTwister) {
    Random random(99);
    std::mt19937 reference(99);
    for (int i = 0; i < 1000; ++i) {
        // A span of 256 needs 8 of the 32 bits, hence the shift by 24; a span of 16 needs 4, hence
        // 28, and then the minimum of -8 is added. Each draw must use exactly one output of the
        // twister, or the two generators fall out of step for the rest of the loop.
        EXPECT_EQ(random.Range(0, 256), static_cast<int>(reference() >> 24));
        EXPECT_EQ(random.Range(-8, 8), static_cast<int>(reference() >> 28) - 8);
    }
}
