#include "chess/Log.h"
#include "chess/LogCapture.h"
#include "chess/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace Chess {
namespace {

TEST(Log, CapturesNestAndPutTheSinkBack) {
    LogSink& original = Log::Sink();
    {
        LogCapture outer;
        Log::Information("one");
        {
            LogCapture inner;
            Log::Error("two");
            EXPECT_EQ(inner.Entries(), (std::vector<LogCapture::Entry>{{LogLevel::Error, "two"}}));
        }
        Log::Error("three");
        EXPECT_EQ(outer.Entries(), (std::vector<LogCapture::Entry>{{LogLevel::Information, "one"},
                                                                   {LogLevel::Error, "three"}}));
    }
    EXPECT_EQ(&Log::Sink(), &original);
}

TEST(Log, DefaultSinkWritesToStandardError) {
    testing::internal::CaptureStderr();
    Log::Error("board on fire");
    Log::Information("all calm");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("board on fire"), std::string::npos);
    EXPECT_NE(written.find("all calm"), std::string::npos);
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    const auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 200; ++i) values.push_back(Random::Range(-2, 3));
        return values;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    for (int v = -2; v <= 3; ++v) EXPECT_NE(std::count(first.begin(), first.end(), v), 0) << v;
    for (int v : first) EXPECT_TRUE(v >= -2 && v <= 3) << v;
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_THROW(Random::Range(1, 0), std::invalid_argument);
}

TEST(Random, AnotherSourceCanBePluggedIn) {
    struct Scripted final : RandomSource {
        int Range(int minInclusive, int) override { return minInclusive + 1; }
    } scripted;
    RandomSource* previous = Random::SetSource(&scripted);
    EXPECT_EQ(Random::Range(10, 20), 11);
    Random::SetSource(previous);
    Random::Seed(1);
    const int v = Random::Range(0, 1000000);
    Random::Seed(1);
    EXPECT_EQ(Random::Range(0, 1000000), v);
}

} // namespace
} // namespace Chess
