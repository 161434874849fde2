/*
 * Checks where a log message ends up. Live captures come first, then the installed sink, and
 * stderr with a level prefix is the fallback. Captures and the sink are shared by the whole
 * process, so each test scopes its capture, and the sink test removes its sink before the vector
 * behind it goes away.
 */
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Engine;

TEST(Log, CaptureKeepsLinesWithTheirLevelInOrder) {
    LogCapture capture;
    Log::Info("first");
    Log::Error("There is no board saved by name Quick!");
    Log::Info("third");
    const std::vector<LogLine> expected = {
        {LogLevel::Info, "first"},
        {LogLevel::Error, "There is no board saved by name Quick!"},
        {LogLevel::Info, "third"},
    };
    EXPECT_EQ(capture.Lines(), expected);
    EXPECT_EQ(capture.Infos(), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"There is no board saved by name Quick!"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no board saved"));
    // The level matters: an info line does not count as an error.
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "first"));
    // The search matches part of a message but stays within one level: "Quick" occurs only in the
    // error line.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "Quick"));

    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(Log, NestedCapturesEachSeeTheLinesOfTheirLifetime) {
    LogCapture outer;
    Log::Info("before");
    {
        LogCapture inner;
        // Both captures record this line; the inner one does not hide it from the outer.
        Log::Error("during");
        EXPECT_EQ(inner.Lines(), (std::vector<LogLine>{{LogLevel::Error, "during"}}));
    }
    Log::Info("after");
    EXPECT_EQ(outer.Infos(), (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(outer.Errors(), (std::vector<std::string>{"during"}));
}

TEST(Log, LinesGoToStderrWithTheirLevelOrToASink) {
    ::testing::internal::CaptureStderr();
    Log::Info("hello");
    Log::Error("No bot for level 9");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] hello\n[error] No bot for level 9\n");

    std::vector<LogLine> sunk;
    // The lambda holds `sunk` by reference, so it must be uninstalled before `sunk` goes out of
    // scope.
    Log::SetSink([&](LogLevel level, std::string_view message) {
        sunk.push_back({level, std::string(message)});
    });
    ::testing::internal::CaptureStderr();
    Log::Error("to the sink");
    {
        // A live capture takes precedence over the sink.
        LogCapture capture;
        Log::Info("captured");
        EXPECT_EQ(capture.Infos(), (std::vector<std::string>{"captured"}));
    }
    Log::SetSink({});
    Log::Info("back on stderr");
    // The stderr capture has run since before "to the sink", so this exact match also proves that
    // neither the sunk nor the captured line leaked to stderr.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] back on stderr\n");
    EXPECT_EQ(sunk, (std::vector<LogLine>{{LogLevel::Error, "to the sink"}}));
}

// Advertising callbacks may log from their own threads.
TEST(Log, LinesFromSeveralThreadsAreAllKept) {
    LogCapture capture;
    constexpr int threads = 4, perThread = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) Log::Info("thread " + std::to_string(t));
        });
    // Joining first ensures that all 4 * 500 = 2000 lines are in before they are counted, and a
    // std::thread destroyed while still joinable would end the program.
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(capture.Lines().size(), static_cast<std::size_t>(threads * perThread));
}
