/*
 * Redirects the chess log for the lifetime of an object, prefixing each line with the command's
 * name.
 */
#include "BotLog.h"

#include "chess/Log.h"

namespace ChessCli {

// The sink is installed by the last member initialised, when err and command are ready for Write.
// The command text is not copied and must outlive this object.
BotLog::BotLog(std::ostream& err, std::string_view command)
    : err(err), command(command), previous(Chess::Log::SetSink(this)) {}

// Nested logs must end in reverse order, or a dead sink would be put back.
BotLog::~BotLog() {
    Chess::Log::SetSink(previous);
}

void BotLog::Write(Chess::LogLevel level, std::string_view message) {
    err << "chess-cli " << command << (level == Chess::LogLevel::Error ? ": " : ": info: ") << message
        << '\n';
}

} // namespace ChessCli
