/*
 * Forwards each chess core log line unchanged to Engine::Log::Write.
 */
#include "game/EngineLogSink.h"

#include "engine/util/Log.h"

void EngineLogSink::Write(Chess::LogLevel level, std::string_view message) {
    Engine::Log::Write(level, message);
}
