#include "Invocation.h"
#include "Position.h"

#include "chess/GameEnd.h"

namespace ChessCli {

int MovesCommand(Invocation& invocation) {
    auto start = StartPosition(invocation);
    const auto state = PlayMoves(std::move(start), invocation.Positionals());
    for (const auto& next : state->InitPossibleMoves()) invocation.out << *next->lastMove << '\n';
    // Standard output stays the (empty) list, so scripts reading moves are not misled.
    if (const auto end = Chess::EndOf(*state); end != Chess::GameEnd::None)
        invocation.err << Chess::Describe(end) << '\n';
    return 0;
}

} // namespace ChessCli
