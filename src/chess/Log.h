#pragma once

#include "chess/LogSink.h"

#include <string_view>

namespace Chess {

class LogCapture;

// The chess core's only way to report: info and error lines to the current sink (standard error
// until someone installs another one). While a LogCapture is alive, lines go to the capture instead.
// Safe to call from any thread.
class Log {
public:
    Log() = delete;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Installs a sink (not owned; it must outlive its use) and returns the previous one.
    // nullptr brings back the standard-error sink.
    static LogSink* SetSink(LogSink* sink);
    static LogSink& Sink();

private:
    friend class LogCapture;
    static void AddCapture(LogCapture& capture);
    static void RemoveCapture(LogCapture& capture);
};

} // namespace Chess
