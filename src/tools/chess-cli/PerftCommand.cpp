#include "Invocation.h"
#include "Position.h"
#include "Progress.h"
#include "UsageError.h"

#include "chess/FastBoardBridge.h"
#include "chess/MoveString.h"
#include "chess/ReferencePerft.h"
#include "chess/search/Perft.h"

#include <charconv>
#include <cstdint>

namespace ChessCli {
namespace {

// The deepest counts that finish while someone waits: from the initial position depth 7 takes
// about 12 s on the fast board (the busiest middlegames some minutes), and the reference road,
// some 200 times slower, takes 4 s for depth 5.
constexpr int maxFastDepth = 7;
constexpr int maxReferenceDepth = 5;

int ParseDepth(const std::string& text, bool reference) {
    const int maxDepth = reference ? maxReferenceDepth : maxFastDepth;
    int depth = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
    if (error != std::errc{} || end != text.data() + text.size() || depth < 0 || depth > maxDepth)
        throw UsageError("bad depth " + Chess::QuoteMove(text) + ": expected a whole number from 0 to " +
                         std::to_string(maxDepth) + (reference ? " with --reference" : ""));
    return depth;
}

// One root move's count on the fast board, or the reference way for a position the board refuses.
std::uint64_t CountBelow(const Chess::BoardState& child, int depth, bool fast) {
    if (fast)
        if (const auto plain = Chess::ToPlainPosition(child))
            if (const auto count = Chess::Search::Perft::Count(*plain, depth)) return *count;
    return Chess::ReferencePerft(child, depth);
}

} // namespace

int PerftCommand(Invocation& invocation) {
    const bool divide = invocation.TakeFlag("--divide");
    const bool reference = invocation.TakeFlag("--reference");
    auto start = StartPosition(invocation);
    std::vector<std::string> args = invocation.Positionals();
    if (args.empty()) throw UsageError("perft needs a DEPTH");
    const int depth = ParseDepth(args.front(), reference);
    if (divide && depth == 0) throw UsageError("--divide needs a DEPTH of 1 or more: depth 0 has no moves");
    args.erase(args.begin());
    const auto state = PlayMoves(std::move(start), args);

    const auto plain = reference ? std::nullopt : Chess::ToPlainPosition(*state);
    std::string refused;
    const bool fast = plain && Chess::Search::Perft::Count(*plain, 0, &refused).has_value();
    if (!reference && !fast)
        invocation.err << "chess-cli perft: the fast board cannot take this position"
                       << (refused.empty() ? "" : " (" + refused + ")") << "; counting the reference way\n";

    // On a terminal the count goes one root move at a time, so it can say how far it has come.
    if (!divide && !invocation.errIsTerminal) {
        invocation.out << (fast ? *Chess::Search::Perft::Count(*plain, depth)
                                : Chess::ReferencePerft(*state, depth))
                       << '\n';
        return 0;
    }
    if (depth == 0) {
        invocation.out << "1\n";
        return 0;
    }
    Progress progress(invocation.err, invocation.errIsTerminal, "perft");
    const auto children = fast ? state->ComputePossibleMoves() : state->ComputePossibleMovesByScan();
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        progress.Show("root move " + std::to_string(i + 1) + " of " + std::to_string(children.size()) + " (" +
                      *children[i]->lastMove + ")");
        const std::uint64_t n = CountBelow(*children[i], depth - 1, fast);
        if (divide) {
            progress.Clear();
            invocation.out << *children[i]->lastMove << ": " << n << std::endl;
        }
        total += n;
    }
    progress.Clear();
    invocation.out << total << '\n';
    return 0;
}

} // namespace ChessCli
