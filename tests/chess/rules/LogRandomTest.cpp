/*
 * Tests the two replaceable global services, the log sink and the random source. Both setters
 * return the previous object, and the tests use that to put it back, since their own replacements
 * are locals that end with the test. Captures stand in front of the sink for as long as they live,
 * and seeding makes draws repeatable.
 */
#include "chess/Log.h"
#include "chess/LogCapture.h"
#include "chess/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace Chess {
namespace {

struct RecordingSink final : LogSink {
    void Write(LogLevel level, std::string_view message) override {
        // The view may point into text that ends with the call, so the message is copied into a
        // string.
        lines.push_back({level, std::string(message)});
    }
    std::vector<LogLine> lines;
};

TEST(Log, NestedCapturesEachSeeTheLinesOfTheirLifetimeAndKeepThemFromTheSink) {
    RecordingSink sink;
    LogSink* original = Log::SetSink(&sink);
    {
        LogCapture outer;
        Log::Info("one");
        {
            LogCapture inner;
            Log::Error("two");
            EXPECT_EQ(inner.Lines(), (std::vector<LogLine>{{LogLevel::Error, "two"}}));
        }
        Log::Error("three");
        // The outer capture also holds "two", which was logged while the inner one was alive: an
        // inner capture does not take lines away from the outer.
        EXPECT_EQ(outer.Lines(),
                  (std::vector<LogLine>{
                      {LogLevel::Info, "one"}, {LogLevel::Error, "two"}, {LogLevel::Error, "three"}}));
        EXPECT_EQ(outer.Infos(), (std::vector<std::string>{"one"}));
        EXPECT_EQ(outer.Errors(), (std::vector<std::string>{"two", "three"}));
        // A part of the message is enough, here the middle of "three".
        EXPECT_TRUE(outer.Contains(LogLevel::Error, "hre"));
        // The level matters: an info line does not count as an error.
        EXPECT_FALSE(outer.Contains(LogLevel::Error, "one"));
        outer.Clear();
        EXPECT_TRUE(outer.Lines().empty());
    }
    EXPECT_TRUE(sink.lines.empty());
    Log::Info("four");
    EXPECT_EQ(sink.lines, (std::vector<LogLine>{{LogLevel::Info, "four"}}));
    EXPECT_EQ(&Log::Sink(), &sink);
    EXPECT_EQ(Log::SetSink(original), &sink);
}

TEST(Log, DefaultSinkWritesToStandardError) {
    testing::internal::CaptureStderr();
    Log::Error("board on fire");
    Log::Info("all calm");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("board on fire"), std::string::npos);
    EXPECT_NE(written.find("all calm"), std::string::npos);
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    const auto draw = [] {
        std::vector<int> values;
        // The fixed seed makes the check that all six values turn up within 200 draws give the
        // same answer on each run.
        for (int i = 0; i < 200; ++i) values.push_back(Random::Range(-2, 4));
        return values;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    // The top is left out, everything below it comes up.
    for (int v = -2; v <= 3; ++v) EXPECT_NE(std::count(first.begin(), first.end(), v), 0) << v;
    for (int v : first) EXPECT_TRUE(v >= -2 && v <= 3) << v;
    // A span of one leaves only the lower bound; an empty or reversed span throws.
    EXPECT_EQ(Random::Range(7, 8), 7);
    EXPECT_THROW(Random::Range(7, 7), std::invalid_argument);
    EXPECT_THROW(Random::Range(1, 0), std::invalid_argument);
}

// The reduction is our own and not the standard library's distribution, so a seeded game plays the
// same on every platform: for a power-of-two span it takes the generator's top bits.
TEST(Random, PowerOfTwoSpansTakeTheTopBitsOfTheMersenneTwister) {
    Random::Seed(99);
    std::mt19937 reference(99);
    for (int i = 0; i < 1000; ++i) {
        // Shifting a 32-bit output by 27 leaves five bits, 0 to 31; shifting by 30 leaves two
        // bits, 0 to 3, moved down to -2 to 1. The two calls alternate on one generator, so each
        // draw must use up exactly one output or the sequences drift apart.
        EXPECT_EQ(Random::Range(0, 32), static_cast<int>(reference() >> 27));
        EXPECT_EQ(Random::Range(-2, 2), static_cast<int>(reference() >> 30) - 2);
    }
}

TEST(Random, AnotherSourceCanBePluggedIn) {
    struct Scripted final : RandomSource {
        int Range(int minInclusive, int) override { return minInclusive + 1; }
    } scripted;
    RandomSource* previous = Random::SetSource(&scripted);
    EXPECT_EQ(Random::Range(10, 20), 11);
    Random::SetSource(previous);
    // With the earlier source back in place, seeding must take effect again.
    Random::Seed(1);
    const int v = Random::Range(0, 1000000);
    Random::Seed(1);
    EXPECT_EQ(Random::Range(0, 1000000), v);
}

} // namespace
} // namespace Chess
