/*
 * Turns generated moves into self-contained records: the overload for plain data builds a
 * Position, or passes on its refusal, and hands over to the other, which generates in list order
 * and has Describe examine the moves one by one.
 */
#include "chess/search/MoveLister.h"

namespace Chess::Search {

namespace {
Vec2i Coord(int square) {
    return {FileOf(square), RankOf(square)};
}
} // namespace

std::optional<std::vector<ListedMove>> MoveLister::List(const PlainPosition& plain, std::string* error) {
    std::optional<Position> position = Position::FromPlain(plain, error);
    if (!position) return std::nullopt;
    std::vector<ListedMove> out;
    List(*position, out);
    return out;
}

void MoveLister::List(Position& position, std::vector<ListedMove>& out) {
    MoveList moves;
    position.GenerateLegalInListOrder(moves);
    out.clear();
    for (Move m : moves) out.push_back(Describe(position, m));
}

ListedMove MoveLister::Describe(Position& position, Move move) {
    ListedMove d;
    d.from = Coord(move.From());
    d.to = Coord(move.To());
    // The figures have to be read before Make below, which empties the from-square and takes the
    // captured figure off the board.
    d.moved = position.At(move.From());
    d.captured = position.CapturedBy(move);
    d.capturedAt = Coord(position.CaptureSquare(move));
    d.isEnPassant = move.Kind() == MoveKind::EnPassant;
    d.isPromotion = move.Kind() == MoveKind::Promotion;
    d.isCastling = move.Kind() == MoveKind::Castling;
    d.placed = d.isPromotion ? (IsWhite(d.moved) ? Figure::QueenWhite : Figure::QueenBlack) : d.moved;
    if (d.isCastling) {
        const bool kingSide = move.To() > move.From();
        d.rookFrom = {kingSide ? 7 : 0, d.from.y};
        d.rookTo = {kingSide ? 5 : 3, d.from.y};
    }
    UndoInfo undo;
    position.Make(move, undo);
    // Make has passed the turn, so InCheck now asks about the opponent's king.
    d.givesCheck = position.InCheck();
    position.Unmake(move, undo);
    return d;
}

} // namespace Chess::Search
