/*
 * Translates between UCI move tokens and the successors of a position. Resolve rewrites the token
 * in the board's own move text and looks for the legal successor that carries it, so legality is
 * decided by the successor list alone.
 */
#include "UciMove.h"

#include "chess/BoardCoords.h"

#include <stdexcept>

namespace ChessCli {

using namespace Chess;

BoardStatePtr UciMove::Resolve(const BoardState& state, std::string_view move) {
    const std::string quoted = "\"" + std::string(move.substr(0, 12)) + "\"";
    // The length test keeps substr(2, 2) from throwing on a token shorter than two characters.
    const auto from = move.size() >= 4 ? BoardCoords::ParseName(move.substr(0, 2)) : std::nullopt;
    const auto to = move.size() >= 4 ? BoardCoords::ParseName(move.substr(2, 2)) : std::nullopt;
    if (!from || !to || move.size() > 5) throw std::invalid_argument("malformed move " + quoted);
    const std::string ours = BoardCoords::MoveString(*from, *to);
    for (const BoardStatePtr& next : state.InitPossibleMoves()) {
        if (*next->lastMove != ours) continue;
        // A fifth character is checked only once the move is found: "e7e8q" needs a successor with
        // a promoted pawn, while "e7e8" without the letter is accepted for the same promotion.
        if (move.size() == 5 && !next->justAscendedPawn)
            throw std::invalid_argument("move " + quoted + " is not a promotion");
        if (move.size() == 5 && move[4] != 'q')
            throw std::invalid_argument("move " + quoted + ": a pawn is always promoted to a queen here");
        return next;
    }
    throw std::invalid_argument("illegal move " + quoted + " in this position");
}

std::string UciMove::Of(const BoardState& next) {
    std::string move = *next.lastMovedFrom + *next.lastMovedTo;
    if (next.justAscendedPawn) move += 'q';
    return move;
}

} // namespace ChessCli
