#pragma once

#include "base/LogLevel.h"
#include "base/LogLine.h"
#include "base/LogLines.h"

#include <functional>
#include <string_view>

namespace Engine {

// The chess core logs with the same levels and lines.
using LogLevel = Base::LogLevel;
using LogLine = Base::LogLine;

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
// capture sees every line. Captured lines are not printed. Read them with Lines, Infos, Errors and
// Contains.
class LogCapture final : public Base::LogLines {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    friend class Log;
};

} // namespace Engine
