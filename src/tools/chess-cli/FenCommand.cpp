/*
 * Plays the given moves from the start position and prints where they lead as one FEN line.
 */
#include "Invocation.h"
#include "Position.h"

#include "chess/Fen.h"

namespace ChessCli {

int FenCommand(Invocation& invocation) {
    auto start = StartPosition(invocation);
    const auto state = PlayMoves(std::move(start), invocation.Positionals());
    invocation.out << Chess::Fen::Write(*state) << '\n';
    return 0;
}

} // namespace ChessCli
