#include "chess/FastBoardBridge.h"

#include "chess/BoardCoords.h"
#include "chess/MoveString.h"

#include <cstdlib>

namespace Chess {

std::optional<Search::PlainPosition> ToPlainPosition(const BoardState& board) {
    if (board.whiteTurnNext == board.blackTurnNext) return std::nullopt;
    for (int x = 0; x < 8; ++x) {
        for (int y : {0, 7}) {
            const Figure f = board.At(x, y);
            if (f == Figure::PawnWhite || f == Figure::PawnBlack) return std::nullopt;
        }
    }
    Search::PlainPosition plain{CastlingMemory(board)};
    plain.tiles = board.GetTiles();
    plain.whiteTurnNext = board.whiteTurnNext;
    if (board.lastMove) {
        const auto from = BoardCoords::ParseName(*board.lastMovedFrom);
        const auto to = BoardCoords::ParseName(*board.lastMovedTo);
        if (!from || !to) return std::nullopt;
        // Only a hand-made record has an enemy pawn end a two-rank move on the rank next to the
        // mover's far rank (it stepped backwards). A pawn beside it may then take en passant onto
        // the back rank and promote, which the fast board does not model.
        const Figure enemyPawn = board.whiteTurnNext ? Figure::PawnBlack : Figure::PawnWhite;
        if (std::abs(from->y - to->y) == 2 && to->y == (board.whiteTurnNext ? 6 : 1) &&
            board.At(*to) == enemyPawn)
            return std::nullopt;
        plain.hasLastMove = true;
        plain.lastMovedFrom = *from;
        plain.lastMovedTo = *to;
    }
    return plain;
}

Search::PlainPosition PlainPositionOf(const BoardSetup& setup) {
    Search::PlainPosition plain{CastlingMemory(setup)};
    plain.tiles = setup.tiles;
    plain.whiteTurnNext = setup.whiteTurnNext;
    if (setup.lastMove) {
        const auto [from, to] = ParseMove(*setup.lastMove);
        plain.hasLastMove = true;
        plain.lastMovedFrom = from;
        plain.lastMovedTo = to;
    }
    return plain;
}

std::optional<Search::Position> ToFastPosition(const BoardState& board, std::string* error) {
    const auto plain = ToPlainPosition(board);
    if (!plain) {
        if (error) *error = "a position only the reference road reads";
        return std::nullopt;
    }
    auto position = Search::Position::FromPlain(*plain, error);
    if (position && position->InCheck() != board.isCheck) {
        if (error) *error = "its recorded check differs from its squares";
        return std::nullopt;
    }
    return position;
}

} // namespace Chess
