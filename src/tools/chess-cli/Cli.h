#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace ChessCli {

// The whole command line after the program name; returns the exit code (0 done, 2 bad input,
// 1 an unexpected failure). Long commands show their progress on err when it is a terminal.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool errIsTerminal = false);

} // namespace ChessCli
