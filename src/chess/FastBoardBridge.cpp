#include "chess/FastBoardBridge.h"

#include "chess/BoardCoords.h"

namespace Chess {

std::optional<Search::PlainPosition> ToPlainPosition(const BoardState& board) {
    if (board.whiteTurnNext == board.blackTurnNext) return std::nullopt;
    for (int x = 0; x < 8; ++x) {
        for (int y : {0, 7}) {
            const Figure f = board.At(x, y);
            if (f == Figure::PawnWhite || f == Figure::PawnBlack) return std::nullopt;
        }
    }
    Search::PlainPosition plain;
    plain.tiles = board.GetTiles();
    plain.whiteKingHasMoved = board.whiteKingHasMoved;
    plain.blackKingHasMoved = board.blackKingHasMoved;
    plain.whiteRookLeftHasMoved = board.whiteRookLeftHasMoved;
    plain.blackRookLeftHasMoved = board.blackRookLeftHasMoved;
    plain.whiteRookRightHasMoved = board.whiteRookRightHasMoved;
    plain.blackRookRightHasMoved = board.blackRookRightHasMoved;
    plain.whiteTurnNext = board.whiteTurnNext;
    if (board.lastMove) {
        const auto from = BoardCoords::ParseName(*board.lastMovedFrom);
        const auto to = BoardCoords::ParseName(*board.lastMovedTo);
        if (!from || !to) return std::nullopt;
        plain.hasLastMove = true;
        plain.lastMovedFrom = *from;
        plain.lastMovedTo = *to;
    }
    return plain;
}

} // namespace Chess
