#pragma once

#include "base/LogLine.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

// The lines a log capture has collected, with the queries tests ask of them. Lines may arrive from
// several threads.
class LogLines {
public:
    std::vector<LogLine> Lines() const {
        std::lock_guard guard(mutex);
        return lines;
    }
    std::vector<std::string> Infos() const { return Of(LogLevel::Info); }
    std::vector<std::string> Errors() const { return Of(LogLevel::Error); }
    // True when a line of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const {
        std::lock_guard guard(mutex);
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
            return line.level == level && line.message.find(text) != std::string::npos;
        });
    }
    void Clear() {
        std::lock_guard guard(mutex);
        lines.clear();
    }

protected:
    LogLines() = default;
    ~LogLines() = default;

    void Add(LogLevel level, std::string_view message) {
        std::lock_guard guard(mutex);
        lines.push_back({level, std::string(message)});
    }

private:
    std::vector<std::string> Of(LogLevel level) const {
        std::lock_guard guard(mutex);
        std::vector<std::string> out;
        for (const LogLine& line : lines)
            if (line.level == level) out.push_back(line.message);
        return out;
    }

    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

} // namespace Base
