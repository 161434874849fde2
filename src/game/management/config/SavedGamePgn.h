#pragma once

#include "game/management/config/SavedGameData.h"

#include <string>

namespace Chess::Config {

// A saved game as PGN, for other chess programs: "Player" against "Level N bot" on the sides the
// game was played, or "White player" and "Black player" for two players. A saved game keeps no
// date, so the date is the unknown one.
std::string SavedGamePgn(const SavedGameData& game);

} // namespace Chess::Config
