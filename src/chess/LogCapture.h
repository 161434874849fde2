#pragma once

#include "base/LogLines.h"
#include "chess/LogLevel.h"

namespace Chess {

using LogLine = Base::LogLine;

// Collects every line logged while it is alive, so a test can read them (Lines, Infos, Errors,
// Contains). Captures nest; each live capture sees every line. Captured lines do not reach the sink.
// The engine's capture keeps the same rules.
class LogCapture final : public Base::LogLines {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    friend class Log;
};

} // namespace Chess
