#pragma once

#include "MeasuredBot.h"

#include "chess/BoardState.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ChessCli {

// The bots as a UCI engine: one command per line in, answers out, flushed after each command so a
// program on the other end of a pipe sees them at once. The search runs to its end inside "go", so
// "stop" never has anything to cut short. Bad input is answered with "info string" and changes nothing.
class UciSession {
public:
    UciSession(std::ostream& out);

    // Reads commands until "quit" or the end of the input.
    void Run(std::istream& in);
    // One command line; false after "quit".
    bool Handle(std::string_view line);

private:
    void Identify();
    void SetOption(const std::vector<std::string>& words);
    void Position(const std::vector<std::string>& words);
    void Go();
    void Say(const std::string& text);

    std::ostream& out;
    int level = 8;
    std::unique_ptr<MeasuredBot> bot;
    Chess::BoardStatePtr position;
};

} // namespace ChessCli
