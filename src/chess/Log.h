#pragma once

#include "chess/LogSink.h"

#include <string_view>

namespace Chess {

// The chess core's only way to report: information and error lines to the current sink
// (standard error until someone installs another one).
class Log {
public:
    Log() = delete;

    static void Information(std::string_view message);
    static void Error(std::string_view message);

    // Installs a sink (not owned; it must outlive its use) and returns the previous one.
    // nullptr brings back the standard-error sink.
    static LogSink* SetSink(LogSink* sink);
    static LogSink& Sink();
};

} // namespace Chess
