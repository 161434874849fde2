#pragma once

#include "Invocation.h"

#include <string_view>
#include <vector>

namespace ChessCli {

struct Command {
    std::string_view name;
    std::string_view usage;   // the arguments after the command's name
    std::string_view summary; // one line for --help
    int (*run)(Invocation&);  // the exit code; throws UsageError for bad input
};

// Every command, in the order --help lists them.
const std::vector<Command>& Commands();

} // namespace ChessCli
