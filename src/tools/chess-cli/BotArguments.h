#pragma once

#include "Invocation.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ChessCli {

// "--name N" as a whole number from min to max; UsageError naming the option otherwise.
std::optional<std::int64_t> TakeInteger(Invocation& invocation, std::string_view name, std::int64_t min,
                                        std::int64_t max);

// The bots' levels; from FirstSearchingLevel on they search, so --reference has something to compare.
inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 8;
inline constexpr int FirstSearchingLevel = 4;

// "--level L" for the bot commands, from FirstLevel to LastLevel.
std::optional<int> TakeLevel(Invocation& invocation);

// UsageError for --reference at a level that does not search.
void RefuseReferenceWithoutSearch(int level);

} // namespace ChessCli
