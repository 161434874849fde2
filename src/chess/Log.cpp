#include "chess/Log.h"

#include <cstdio>
#include <string>

namespace Chess {
namespace {

class StderrSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        const char* prefix = level == LogLevel::Error ? "error: " : "info: ";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
};

StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}

LogSink*& CurrentSink() {
    static LogSink* sink = nullptr;
    return sink;
}

} // namespace

void Log::Information(std::string_view message) {
    Sink().Write(LogLevel::Information, message);
}

void Log::Error(std::string_view message) {
    Sink().Write(LogLevel::Error, message);
}

LogSink* Log::SetSink(LogSink* sink) {
    LogSink* previous = &Sink();
    CurrentSink() = sink;
    return previous;
}

LogSink& Log::Sink() {
    LogSink* sink = CurrentSink();
    return sink ? *sink : DefaultSink();
}

} // namespace Chess
