#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string message;
    bool operator==(const LogLine&) const = default;
};

// The engine log. Lines go to stderr as "[info] ..." / "[error] ..." unless a sink replaces that;
// while a LogCapture is alive, lines go to the capture instead. Safe to call from any thread (the
// advertising callbacks may log from their own).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // An empty sink restores stderr.
    static void SetSink(Sink sink);

    static std::string_view LevelName(LogLevel level);
};

// Collects every line logged while it is alive, so a test can read them. Captures nest; each live
// capture sees every line. Captured lines are not printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Infos() const;
    std::vector<std::string> Errors() const;
    // True when a line of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view message);
    std::vector<std::string> Of(LogLevel level) const;

    std::vector<LogLine> lines;
};

} // namespace Engine
