#pragma once

#include <stdexcept>

namespace Chess {

// A FEN record that cannot be read; the message names the field at fault.
class FenError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace Chess
