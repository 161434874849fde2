#include "chess/ai/FastPosition.h"

#include "chess/BoardCoords.h"

namespace Chess::AI {

Search::PlainPosition PlainOf(const BoardState& state) {
    Search::PlainPosition plain;
    plain.tiles = state.GetTiles();
    plain.whiteKingHasMoved = state.whiteKingHasMoved;
    plain.blackKingHasMoved = state.blackKingHasMoved;
    plain.whiteRookLeftHasMoved = state.whiteRookLeftHasMoved;
    plain.blackRookLeftHasMoved = state.blackRookLeftHasMoved;
    plain.whiteRookRightHasMoved = state.whiteRookRightHasMoved;
    plain.blackRookRightHasMoved = state.blackRookRightHasMoved;
    plain.whiteTurnNext = state.whiteTurnNext;
    if (state.lastMovedFrom && state.lastMovedTo) {
        const auto from = BoardCoords::ParseName(*state.lastMovedFrom);
        const auto to = BoardCoords::ParseName(*state.lastMovedTo);
        if (from && to) {
            plain.hasLastMove = true;
            plain.lastMovedFrom = *from;
            plain.lastMovedTo = *to;
        }
    }
    return plain;
}

std::optional<Search::Position> FastPosition(const BoardState& state, std::string* error) {
    return Search::Position::FromPlain(PlainOf(state), error);
}

} // namespace Chess::AI
