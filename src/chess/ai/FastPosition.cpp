/*
 * Converts a position record to the fast board in two steps, either of which can give nullopt.
 */
#include "chess/ai/FastPosition.h"

#include "chess/FastBoardBridge.h"

namespace Chess::AI {

std::optional<Search::Position> FastPosition(const BoardState& state, std::string* error) {
    // A failure at this step leaves error untouched.
    const auto plain = ToPlainPosition(state);
    if (!plain) return std::nullopt;
    return Search::Position::FromPlain(*plain, error);
}

} // namespace Chess::AI
