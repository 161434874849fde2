#pragma once

#include "chess/Vec2i.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Chess {

// "e2 e4": exactly two lower-case square names with one space between them; nothing else is a move.
std::optional<std::pair<Vec2i, Vec2i>> TryParseMove(std::string_view move);

// The same, throwing MoveError with a message that quotes the move and says what is wrong.
std::pair<Vec2i, Vec2i> ParseMove(std::string_view move);

// move in double quotes for an error message, cut short and made printable.
std::string QuoteMove(std::string_view move);

} // namespace Chess
