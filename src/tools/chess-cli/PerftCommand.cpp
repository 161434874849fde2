#include "Invocation.h"
#include "Position.h"
#include "UsageError.h"

#include "chess/BoardCoords.h"
#include "chess/FastBoardBridge.h"
#include "chess/MoveString.h"
#include "chess/ReferencePerft.h"
#include "chess/search/Perft.h"

#include <charconv>
#include <cstdint>

namespace ChessCli {
namespace {

constexpr int maxDepth = 32;

int ParseDepth(const std::string& text) {
    int depth = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
    if (error != std::errc{} || end != text.data() + text.size() || depth < 0 || depth > maxDepth)
        throw UsageError("bad depth " + Chess::QuoteMove(text) + ": expected a whole number from 0 to " +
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

    std::uint64_t total = 0;
    const auto plain = reference ? std::nullopt : Chess::ToPlainPosition(*state);
    std::string refused;
    if (plain) {
        if (divide && depth > 0) {
            if (const auto entries = Chess::Search::Perft::Divide(*plain, depth, &refused)) {
                for (const auto& e : *entries) {
                    invocation.out << Chess::BoardCoords::MoveString(e.from, e.to) << ": " << e.nodes << '\n';
                    total += e.nodes;
                }
                invocation.out << total << '\n';
                return 0;
            }
        } else if (const auto count = Chess::Search::Perft::Count(*plain, depth, &refused)) {
            invocation.out << *count << '\n';
            return 0;
        }
    }
    if (!reference)
        invocation.err << "chess-cli perft: the fast board cannot take this position"
                       << (refused.empty() ? "" : " (" + refused + ")") << "; counting the reference way\n";

    if (divide && depth > 0) {
        for (const auto& next : state->ComputePossibleMovesByScan()) {
            const std::uint64_t n = Chess::ReferencePerft(*next, depth - 1);
            invocation.out << *next->lastMove << ": " << n << '\n';
            total += n;
        }
    } else {
        total = Chess::ReferencePerft(*state, depth);
    }
    invocation.out << total << '\n';
    return 0;
}

} // namespace ChessCli
