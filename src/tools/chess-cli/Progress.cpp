#include "Progress.h"

namespace ChessCli {

Progress::Progress(std::ostream& err, bool enabled, std::string_view command)
    : err(err), enabled(enabled), command(command) {}

Progress::~Progress() {
    Clear();
}

void Progress::Clear() {
    if (shown) err << "\r\033[K" << std::flush;
    shown = false;
}

void Progress::Show(const std::string& text) {
    if (!enabled || Clock::now() - started < QuietFor) return;
    // Carriage return and erase-to-end: the line is rewritten in place.
    err << '\r' << command << ": " << text << "\033[K" << std::flush;
    shown = true;
}

} // namespace ChessCli
