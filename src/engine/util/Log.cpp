#include "engine/util/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {

// One lock guards the sink and the capture list (each capture guards its own lines). These are never
// destroyed, so objects that log from their destructors at exit (the global store) still find them.
std::mutex& Lock() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

Log::Sink& CurrentSink() {
    static auto* sink = new Log::Sink;
    return *sink;
}

std::vector<LogCapture*>& Captures() {
    static auto* captures = new std::vector<LogCapture*>;
    return *captures;
}

} // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard guard(Lock());
        if (!Captures().empty()) {
            for (LogCapture* capture : Captures()) capture->Add(level, message);
            return;
        }
        sink = CurrentSink();
    }
    // Called outside the lock, so a sink may itself log without deadlocking.
    if (sink) {
        sink(level, message);
        return;
    }
    const std::string_view name = LevelName(level);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

void Log::SetSink(Sink sink) {
    std::lock_guard guard(Lock());
    CurrentSink() = std::move(sink);
}

std::string_view Log::LevelName(LogLevel level) {
    return level == LogLevel::Error ? "error" : "info";
}

LogCapture::LogCapture() {
    std::lock_guard guard(Lock());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard guard(Lock());
    std::erase(Captures(), this);
}

} // namespace Engine
