#include "Invocation.h"
#include "Position.h"

namespace ChessCli {

int MovesCommand(Invocation& invocation) {
    auto start = StartPosition(invocation);
    const auto state = PlayMoves(std::move(start), invocation.Positionals());
    for (const auto& next : state->InitPossibleMoves()) invocation.out << *next->lastMove << '\n';
    return 0;
}

} // namespace ChessCli
