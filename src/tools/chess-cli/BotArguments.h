#pragma once

#include "Invocation.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ChessCli {

// "--name N" as a whole number from min to max; UsageError naming the option otherwise.
std::optional<std::int64_t> TakeInteger(Invocation& invocation, std::string_view name, std::int64_t min,
                                        std::int64_t max);

// "--level L" for the bot commands: any integer is read, and one outside 1..8 is then refused the
// way the level table refuses it.
std::optional<int> TakeLevel(Invocation& invocation);

} // namespace ChessCli
