#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

namespace ChessCli {

// One line on a terminal that a long command keeps rewriting ("bench: level 8, position 12 of
// 40"). Nothing is shown for the first second, so quick runs stay quiet, and nothing at all when
// standard error is not a terminal; the line is wiped when the command ends.
class Progress {
public:
    Progress(std::ostream& err, bool enabled, std::string_view command);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Show(const std::string& text);
    // Wipes the line, before the command writes a result where it stood.
    void Clear();

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds QuietFor{1};

    std::ostream& err;
    const bool enabled;
    const std::string_view command;
    const Clock::time_point started = Clock::now();
    bool shown = false;
};

} // namespace ChessCli
