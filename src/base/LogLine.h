/*
 * Pairs a log message with its level; equality compares both.
 */
#pragma once

#include "base/LogLevel.h"

#include <string>

namespace Base {

struct LogLine {
    LogLevel level;
    std::string message;
    bool operator==(const LogLine&) const = default;
};

} // namespace Base
