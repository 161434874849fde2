#pragma once

#include "chess/LogSink.h"

#include <ostream>
#include <string_view>

namespace ChessCli {

// Sends the chess core's log lines to a command's error stream while it lives.
class BotLog final : public Chess::LogSink {
public:
    BotLog(std::ostream& err, std::string_view command);
    ~BotLog() override;
    BotLog(const BotLog&) = delete;
    BotLog& operator=(const BotLog&) = delete;

    void Write(Chess::LogLevel level, std::string_view message) override;

private:
    std::ostream& err;
    std::string_view command;
    Chess::LogSink* previous;
};

} // namespace ChessCli
