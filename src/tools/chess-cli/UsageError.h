#pragma once

#include <stdexcept>

namespace ChessCli {

// Bad command-line input (unknown command or option, bad number, bad FEN, bad or illegal move):
// the message goes to standard error and the exit code is 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ChessCli
