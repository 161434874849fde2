#pragma once

#include "chess/LogSink.h"

#include <string>
#include <vector>

namespace Chess {

// Records every log line while it lives and puts the previous sink back when it goes; tests read it.
class LogCapture final : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    const std::vector<Entry>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

private:
    LogSink* previous;
    std::vector<Entry> entries;
};

} // namespace Chess
