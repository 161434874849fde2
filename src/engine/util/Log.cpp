#include "engine/util/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Engine {

namespace {

// One lock guards the sink, the capture list and every capture's lines. These are never destroyed,
// so objects that log from their destructors at exit (the global store) still find them.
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

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard guard(Lock());
    return lines;
}

std::vector<std::string> LogCapture::Infos() const {
    return Of(LogLevel::Info);
}

std::vector<std::string> LogCapture::Errors() const {
    return Of(LogLevel::Error);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard guard(Lock());
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == level && line.message.find(text) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard guard(Lock());
    lines.clear();
}

void LogCapture::Add(LogLevel level, std::string_view message) {
    lines.push_back({level, std::string(message)});
}

std::vector<std::string> LogCapture::Of(LogLevel level) const {
    std::lock_guard guard(Lock());
    std::vector<std::string> out;
    for (const LogLine& line : lines)
        if (line.level == level) out.push_back(line.message);
    return out;
}

} // namespace Engine
