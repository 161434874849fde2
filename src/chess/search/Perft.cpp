/*
 * Counts move sequences by playing the legal moves on one shared board, recursing and taking them
 * back, so the position ends as it began; the overloads for plain data first build that board and
 * return nullopt if it is refused.
 */
#include "chess/search/Perft.h"

namespace Chess::Search {

namespace {
// Needs depth >= 1, since a smaller value would never meet the stopping test; Count answers those
// depths itself. At depth 2 the initial position gives 20 moves with 20 replies each, 400 in all.
std::uint64_t Walk(Position& position, int depth) {
    if (depth == 1) return static_cast<std::uint64_t>(position.CountLegal());
    MoveList moves;
    position.GenerateLegal(moves);
    std::uint64_t total = 0;
    for (Move m : moves) {
        UndoInfo undo;
        position.Make(m, undo);
        total += Walk(position, depth - 1);
        position.Unmake(m, undo);
    }
    return total;
}
} // namespace

std::uint64_t Perft::Count(Position& position, int depth) {
    if (depth <= 0) return 1;
    return Walk(position, depth);
}

std::vector<Perft::Entry> Perft::Divide(Position& position, int depth) {
    std::vector<Entry> result;
    MoveList moves;
    position.GenerateLegalInListOrder(moves);
    for (Move m : moves) {
        UndoInfo undo;
        position.Make(m, undo);
        // With depth 1 this asks for depth 0, so each move counts as 1.
        const std::uint64_t nodes = Count(position, depth - 1);
        position.Unmake(m, undo);
        result.push_back({{FileOf(m.From()), RankOf(m.From())}, {FileOf(m.To()), RankOf(m.To())}, nodes});
    }
    return result;
}

std::optional<std::uint64_t> Perft::Count(const PlainPosition& plain, int depth, std::string* error) {
    std::optional<Position> position = Position::FromPlain(plain, error);
    if (!position) return std::nullopt;
    return Count(*position, depth);
}

std::optional<std::vector<Perft::Entry>> Perft::Divide(const PlainPosition& plain, int depth,
                                                       std::string* error) {
    std::optional<Position> position = Position::FromPlain(plain, error);
    if (!position) return std::nullopt;
    return Divide(*position, depth);
}

} // namespace Chess::Search
