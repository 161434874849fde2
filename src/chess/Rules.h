#pragma once

#include "chess/BoardState.h"
#include "chess/Figure.h"
#include "chess/Vec2i.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Chess {

// Which moves are allowed. Castling asks whether an enemy figure could move onto a square (not
// whether it attacks it), and only castling itself costs castling rights: a rook that is back on its
// corner may castle again.
class Rules {
public:
    Rules() = delete;

    // Whether the figure on move's from-square (whatever its colour) may make that move. With
    // careAboutCausingCheck the move must also not leave the mover's own king reachable.
    // Throws MoveError when move is not "<square> <square>".
    static bool CanMakeMove(const BoardState& state, std::string_view move, bool careAboutCausingCheck);

    // Every legal next position, by from-square (a1, a2, ..., h8) and then in candidate order,
    // each built in mode IgnorePossibleMoves.
    static BoardStateList GetPossibleMoves(const BoardState& board);

    // The same list found by trying each candidate square and building each position with its full
    // check and legality scans: the readable reference the faster path is tested against.
    static BoardStateList GetPossibleMovesByScan(const BoardState& board);

    // Whether the figure on from can move to to, without regard to its own king (from != to).
    static bool CanMoveAt(const BoardState& board, Vec2i from, Vec2i to);

private:
    friend class BoardState;

    // Candidate target squares of a figure, which may include off-board squares and its own square.
    struct Spots {
        std::array<Vec2i, 48> items;
        std::size_t count = 0;
        void Add(int x, int y) { items[count++] = {x, y}; }
        const Vec2i* begin() const { return items.data(); }
        const Vec2i* end() const { return items.data() + count; }
    };

    static Spots GetPotentialSpots(int x, int y, Figure figure);
    static bool FullCheck(const BoardState& board, Vec2i coord1, Vec2i coord2, Figure checkAsFigure);
    static bool RoughCheck(const BoardState& board, Vec2i coord1, Vec2i coord2, Figure figure);
    static bool SpecificsCheck(const BoardState& board, Vec2i coord1, Vec2i coord2, Figure checkAsFigure);
    static bool NobodyTouchesHere(const BoardState& board, Vec2i coord, bool blacksAreEnemies);
    static bool NobodyTouchesHere(const BoardState& board, int x, int y, bool blacksAreEnemies);

    static bool BishopPathClear(const BoardState& board, Vec2i from, Vec2i to);
    static bool CastlePathClear(const BoardState& board, Vec2i from, Vec2i to);
    static bool CastlingAllowed(const BoardState& board, Vec2i from, Vec2i to, Figure king);
};

} // namespace Chess
