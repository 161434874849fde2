#pragma once

#include "Invocation.h"

#include "chess/BoardState.h"

#include <string>
#include <vector>

namespace ChessCli {

// The start position: the FEN of "--fen FEN" when given, else the initial position.
// UsageError for a bad FEN.
Chess::BoardStatePtr StartPosition(Invocation& invocation);

// start with each move played; every move must be one of the successors of the position before it.
// UsageError naming the move, its number and why it cannot be played.
Chess::BoardStatePtr PlayMoves(Chess::BoardStatePtr start, const std::vector<std::string>& moves);

} // namespace ChessCli
