/*
 * Reads and checks the options that the bot commands share. TakeLevel builds on TakeInteger, and
 * an absent option comes back as nullopt, leaving the default to the caller.
 */
#include "BotArguments.h"

#include "UsageError.h"

#include "chess/MoveString.h"

#include <charconv>
#include <string>

namespace ChessCli {

std::optional<std::int64_t> TakeInteger(Invocation& invocation, std::string_view name, std::int64_t min,
                                        std::int64_t max) {
    const auto text = invocation.TakeOption(name);
    if (!text) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Each test catches a different input: the error code an empty or overflowing number, the end
    // pointer trailing text such as "12x", and the last two a number out of range, such as level
    // 9. A leading space or plus sign is refused as well.
    if (error != std::errc{} || end != text->data() + text->size() || value < min || value > max)
        throw UsageError("bad value " + Chess::QuoteMove(*text) + " for " + std::string(name) +
                         ": expected a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max));
    return value;
}

std::optional<int> TakeLevel(Invocation& invocation) {
    const auto level = TakeInteger(invocation, "--level", FirstLevel, LastLevel);
    if (!level) return std::nullopt;
    return static_cast<int>(*level);
}

void RefuseReferenceWithoutSearch(int level) {
    // Level 3 is refused and level 4 accepted.
    if (level < FirstSearchingLevel)
        throw UsageError("--reference has no effect at level " + std::to_string(level) + ": levels " +
                         std::to_string(FirstSearchingLevel) + " to " + std::to_string(LastLevel) +
                         " search, the others score each move directly");
}

} // namespace ChessCli
