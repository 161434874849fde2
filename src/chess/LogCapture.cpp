#include "chess/LogCapture.h"

#include "chess/Log.h"

namespace Chess {

LogCapture::LogCapture() : previous(Log::SetSink(this)) {}

LogCapture::~LogCapture() {
    Log::SetSink(previous);
}

void LogCapture::Write(LogLevel level, std::string_view message) {
    entries.push_back({level, std::string(message)});
}

} // namespace Chess
