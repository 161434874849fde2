#pragma once

#include "chess/BoardState.h"

#include <string>

namespace Chess {

// How a game stands once the side to move has no legal move; None while it can move.
enum class GameEnd { None, WhiteWins, BlackWins, Stalemate, OnlyTwoKings };

// Lists state's moves when they are not listed yet.
GameEnd EndOf(const BoardState& state);

// "checkmate: White wins", "stalemate: draw", "only the two kings: draw"; empty for None.
std::string Describe(GameEnd end);

} // namespace Chess
