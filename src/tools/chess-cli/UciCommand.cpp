#include "BotArguments.h"
#include "BotLog.h"
#include "Invocation.h"
#include "UciSession.h"
#include "UsageError.h"

#include "chess/Random.h"

#include <cstdint>
#include <limits>

namespace ChessCli {

int UciCommand(Invocation& invocation) {
    const BotLog log(invocation.err, "uci"); // bot messages go to stderr, never into the protocol
    // A seed makes the bots' draws among equal moves repeatable, for tests and matches.
    if (const auto seed = TakeInteger(invocation, "--seed", 0, std::numeric_limits<std::uint32_t>::max()))
        Chess::Random::Seed(static_cast<std::uint32_t>(*seed));
    if (!invocation.Positionals().empty()) throw UsageError("uci takes no arguments but --seed S");
    UciSession session(invocation.out);
    session.Run(invocation.in);
    return 0;
}

} // namespace ChessCli
