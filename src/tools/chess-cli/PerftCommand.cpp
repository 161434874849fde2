#include "Invocation.h"
#include "Position.h"
#include "UsageError.h"

#include "chess/ReferencePerft.h"

#include <charconv>
#include <cstdint>

namespace ChessCli {
namespace {

constexpr int maxDepth = 32;

int ParseDepth(const std::string& text) {
    int depth = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
    if (error != std::errc{} || end != text.data() + text.size() || depth < 0 || depth > maxDepth)
        throw UsageError("bad depth \"" + text + "\": expected a whole number from 0 to " +
                         std::to_string(maxDepth));
    return depth;
}

} // namespace

int PerftCommand(Invocation& invocation) {
    const bool divide = invocation.TakeFlag("--divide");
    const bool reference = invocation.TakeFlag("--reference");
    auto start = StartPosition(invocation);
    std::vector<std::string> args = invocation.Positionals();
    if (args.empty()) throw UsageError("perft needs a DEPTH");
    const int depth = ParseDepth(args.front());
    args.erase(args.begin());
    const auto state = PlayMoves(std::move(start), args);

    // The fast board's count replaces this one as the default once it is wired in; until then
    // both roads walk the positions.
    (void)reference;
    const auto count = [](const Chess::BoardState& s, int d) { return Chess::ReferencePerft(s, d); };

    std::uint64_t total = 0;
    if (divide && depth > 0) {
        for (const auto& next : state->ComputePossibleMoves()) {
            const std::uint64_t n = count(*next, depth - 1);
            invocation.out << *next->lastMove << ": " << n << '\n';
            total += n;
        }
    } else {
        total = count(*state, depth);
    }
    invocation.out << total << '\n';
    return 0;
}

} // namespace ChessCli
