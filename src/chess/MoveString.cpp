/*
 * Reads a move as two square names around one space; one entry point returns nothing on bad text,
 * the other throws with that text quoted.
 */
#include "chess/MoveString.h"

#include "chess/BoardCoords.h"
#include "chess/MoveError.h"

#include <string>

namespace Chess {

std::optional<std::pair<Vec2i, Vec2i>> TryParseMove(std::string_view move) {
    // In "e2 e4" the names start at 0 and 3 and the space is at 2. The length is tested first so
    // that move[2] exists.
    if (move.size() != 5 || move[2] != ' ') return std::nullopt;
    const auto from = BoardCoords::ParseName(move.substr(0, 2));
    const auto to = BoardCoords::ParseName(move.substr(3, 2));
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

std::string QuoteMove(std::string_view move) {
    // Outside data may be long or binary: quote a bounded, printable prefix.
    constexpr std::size_t limit = 24;
    std::string quoted = "\"";
    // Characters outside 32 to 126 become '?', negative char values included.
    for (char ch : move.substr(0, limit)) quoted += (ch >= 32 && ch < 127) ? ch : '?';
    if (move.size() > limit) quoted += "...";
    return quoted + "\"";
}

std::pair<Vec2i, Vec2i> ParseMove(std::string_view move) {
    if (auto parsed = TryParseMove(move)) return *parsed;
    throw MoveError("bad move " + QuoteMove(move) + ": expected two square names separated by one space");
}

} // namespace Chess
