#pragma once

#include "chess/LogLevel.h"

#include <string_view>

namespace Chess {

// Where the chess core's log lines go. The game plugs in one that forwards to the engine's log.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

} // namespace Chess
