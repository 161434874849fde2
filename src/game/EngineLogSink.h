#pragma once

#include "chess/LogSink.h"

// Hands the chess core's log lines to the engine log, at the same level.
class EngineLogSink final : public Chess::LogSink {
public:
    void Write(Chess::LogLevel level, std::string_view message) override;
};
