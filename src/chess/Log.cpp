#include "chess/Log.h"

#include "chess/LogCapture.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Chess {
namespace {

class StderrSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        const char* prefix = level == LogLevel::Error ? "error: " : "info: ";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
};

// One lock guards the sink and the capture list (each capture guards its own lines). None of these
// is ever destroyed, so code that logs from a destructor at exit still finds them.
std::mutex& Lock() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

StderrSink& DefaultSink() {
    static auto* sink = new StderrSink;
    return *sink;
}

LogSink*& CurrentSink() {
    static LogSink* sink = nullptr;
    return sink;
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
    LogSink* sink;
    {
        std::lock_guard guard(Lock());
        if (!Captures().empty()) {
            for (LogCapture* capture : Captures()) capture->Add(level, message);
            return;
        }
        sink = CurrentSink() ? CurrentSink() : &DefaultSink();
    }
    // Outside the lock, so a sink may itself log without deadlocking.
    sink->Write(level, message);
}

LogSink* Log::SetSink(LogSink* sink) {
    std::lock_guard guard(Lock());
    LogSink* previous = CurrentSink() ? CurrentSink() : &DefaultSink();
    CurrentSink() = sink;
    return previous;
}

LogSink& Log::Sink() {
    std::lock_guard guard(Lock());
    return CurrentSink() ? *CurrentSink() : DefaultSink();
}

void Log::AddCapture(LogCapture& capture) {
    std::lock_guard guard(Lock());
    Captures().push_back(&capture);
}

void Log::RemoveCapture(LogCapture& capture) {
    std::lock_guard guard(Lock());
    std::erase(Captures(), &capture);
}

} // namespace Chess
