#pragma once

#include <stdexcept>
#include <string>

namespace Chess {

// A move string that cannot be applied: not two square names with one space between them, no figure
// on its from-square, or a target that holds a figure of the mover's own colour.
class MoveError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace Chess
