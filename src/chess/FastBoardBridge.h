#pragma once

#include "chess/BoardSetup.h"
#include "chess/BoardState.h"
#include "chess/search/PlainPosition.h"
#include "chess/search/Position.h"

#include <optional>
#include <string>

namespace Chess {

// The fast board's view of a position: the squares, the castling memory, the turn and the last move.
// Empty for what only a hand-made board holds (no clear side to move, a pawn on a back rank, a
// recorded last move that lets a pawn take en passant onto a back rank), which the reference road
// answers instead.
std::optional<Search::PlainPosition> ToPlainPosition(const BoardState& board);

// The fast board's view of a setup (a FEN record, a fixture) as it stands: nothing is refused here,
// Search::Position::FromPlain judges it. Throws MoveError when setup.lastMove is malformed.
Search::PlainPosition PlainPositionOf(const BoardSetup& setup);

// The position on the fast board, when it lists exactly what the reference road lists. Besides what
// ToPlainPosition and Search::Position::FromPlain refuse, that rules out a board whose recorded check
// differs from its squares (a bare board is never tested): castling reads the record.
std::optional<Search::Position> ToFastPosition(const BoardState& board, std::string* error = nullptr);

} // namespace Chess
