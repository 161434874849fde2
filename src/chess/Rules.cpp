/*
 * Decides which moves are possible and lists the successor positions of a board. A question about
 * one move goes through RoughCheck for the geometry and then SpecificsCheck for blockers, pawn
 * captures and castling. Castling asks in turn whether an enemy figure could move onto certain
 * squares, so these checks call each other. Listing normally converts the board to a search
 * position and builds a successor for each move the lister finds; otherwise it scans candidate
 * squares, filters them with SpecificsCheck and keeps the successors that turn out legal.
 */
#include "chess/Rules.h"

#include "chess/BoardCoords.h"
#include "chess/FastBoardBridge.h"
#include "chess/Log.h"
#include "chess/MoveString.h"
#include "chess/search/MoveLister.h"
#include "chess/search/Position.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace Chess {
namespace {

constexpr bool IsBlackValue(Figure f) {
    return ToInt(f) > 6;
}
// Unlike IsWhite this is also true for Empty, since 0 < 7, so a caller must rule Empty out first.
constexpr bool IsWhiteValue(Figure f) {
    return ToInt(f) < 7;
}

} // namespace

// Without careAboutCausingCheck only the figure's movement is judged. With it, the successor is
// built as well and its IsLegal decides, but only after the movement test has passed. A malformed
// move throws MoveError from ParseMove in both cases.
bool Rules::CanMakeMove(const BoardState& state, std::string_view move, bool careAboutCausingCheck) {
    if (careAboutCausingCheck) {
        if (!CanMakeMove(state, move, false)) return false;
        return BoardState(state, move, BoardState::ConstructType::IgnorePossibleMoves).IsLegal;
    }
    const auto [from, to] = ParseMove(move);
    return CanMoveAt(state, from, to);
}

bool Rules::CanMoveAt(const BoardState& board, Vec2i from, Vec2i to) {
    // A distance of 0 fits the patterns of the king and the sliding figures in RoughCheck, so
    // staying put is refused here.
    if (from == to) return false;
    return FullCheck(board, from, to, board.At(from));
}

// The order matters: SpecificsCheck takes the geometry for granted and would accept a horse's move
// to any board square not held by its own colour. Both judge checkAsFigure and do not look at what
// stands on coord1.
bool Rules::FullCheck(const BoardState& board, Vec2i coord1, Vec2i coord2, Figure checkAsFigure) {
    return RoughCheck(board, coord1, coord2, checkAsFigure) &&
           SpecificsCheck(board, coord1, coord2, checkAsFigure);
}

bool Rules::RoughCheck(const BoardState&, Vec2i from, Vec2i to, Figure figure) {
    const int dx = std::abs(from.x - to.x);
    const int dy = std::abs(from.y - to.y);
    switch (figure) {
    case Figure::Empty:
        return false;
    case Figure::PawnWhite:
        // One row forward, straight or diagonal, or two rows straight from the start row, y 1 to y
        // 3. Whether a diagonal step has something to capture is left to SpecificsCheck.
        return (to.y == from.y + 1 && dx <= 1) || (from.x == to.x && from.y == 1 && to.y == 3);
    case Figure::PawnBlack:
        return (to.y == from.y - 1 && dx <= 1) || (from.x == to.x && from.y == 6 && to.y == 4);
    case Figure::HorseWhite:
    case Figure::HorseBlack:
        return (dx == 2 && dy == 1) || (dx == 1 && dy == 2);
    case Figure::BishopWhite:
    case Figure::BishopBlack:
        return dx == dy;
    case Figure::CastleWhite:
    case Figure::CastleBlack:
        return from.x == to.x || from.y == to.y;
    case Figure::QueenWhite:
    case Figure::QueenBlack:
        return dx == dy || from.x == to.x || from.y == to.y;
    case Figure::KingWhite:
    case Figure::KingBlack:
        // Two files sideways on the same row is castling, which CastlingAllowed decides later.
        return (dx <= 1 && dy <= 1) || (dx == 2 && from.y == to.y);
    }
    // Reached only by a number outside the enumeration, as each named figure returns above.
    Log::Error("How did you get here? Your job was to check from " + BoardCoords::NameOf(from) + " to " +
               BoardCoords::NameOf(to));
    return false;
}

bool Rules::SpecificsCheck(const BoardState& board, Vec2i from, Vec2i to, Figure checkAsFigure) {
    if (checkAsFigure == Figure::Empty) return false;
    // Must come before the board is read at to; from is not tested and has to be on the board
    // already.
    if (!BoardCoords::OnBoard(to)) return false;
    const Figure t = board.At(to);
    if (IsWhiteValue(checkAsFigure) && IsWhite(t)) return false;
    if (IsBlackValue(checkAsFigure) && IsBlackValue(t)) return false;
    const int dx = std::abs(from.x - to.x);
    const int dy = std::abs(from.y - to.y);

    switch (checkAsFigure) {
    case Figure::PawnWhite:
    case Figure::PawnBlack: {
        if (from.x == to.x) {
            if (t != Figure::Empty) return false;
            // The average row is the square jumped over: from y 6 to y 4 it is y 5, which must be
            // empty too.
            if (dy == 2) return board.At(from.x, (from.y + to.y) / 2) == Figure::Empty;
            return true;
        }
        // A figure of the pawn's own colour was refused above, so whatever stands here is an enemy
        // to capture.
        if (t != Figure::Empty) return true;
        // En passant: only straight after the enemy pawn's double step that ended beside us.
        if (!board.lastMove) return false;
        const Figure enemyPawn = checkAsFigure == Figure::PawnWhite ? Figure::PawnBlack : Figure::PawnWhite;
        if (board.At(to.x, from.y) != enemyPawn) return false;
        const auto lastFrom = BoardCoords::ParseName(*board.lastMovedFrom);
        const auto lastTo = BoardCoords::ParseName(*board.lastMovedTo);
        if (!lastFrom || !lastTo) return false;
        // If a black pawn went from d7 (3, 6) to d5 (3, 4), the rows differ by 2, and a white pawn
        // on e5 (4, 4) may go to d6 (3, 5): {to.x, from.y} is (3, 4), just where the black pawn
        // landed.
        return std::abs(lastFrom->y - lastTo->y) == 2 && *lastTo == Vec2i{to.x, from.y};
    }
    case Figure::HorseWhite:
    case Figure::HorseBlack:
        return true;
    case Figure::BishopWhite:
    case Figure::BishopBlack:
        return BishopPathClear(board, from, to);
    case Figure::CastleWhite:
    case Figure::CastleBlack:
        return CastlePathClear(board, from, to);
    case Figure::QueenWhite:
    case Figure::QueenBlack:
        // At most one of the two can hold, because each path test refuses the other's geometry.
        return BishopPathClear(board, from, to) || CastlePathClear(board, from, to);
    case Figure::KingWhite:
    case Figure::KingBlack:
        if (dx <= 1) return true;
        return CastlingAllowed(board, from, to, checkAsFigure);
    default:
        break;
    }
    Log::Error("How did you get here? Well, you see, there are no moves for figure " +
               FigureName(checkAsFigure));
    return false;
}

// Reads the squares strictly between from and to; the target itself is judged by SpecificsCheck.
// Equal distances mean that x and y arrive together, so comparing x is enough. From (2, 0) to (5,
// 3) it reads (3, 1) and (4, 2).
bool Rules::BishopPathClear(const BoardState& board, Vec2i from, Vec2i to) {
    const int dx = std::abs(from.x - to.x);
    if (dx != std::abs(from.y - to.y) || dx == 0) return false;
    const int sx = to.x > from.x ? 1 : -1;
    const int sy = to.y > from.y ? 1 : -1;
    for (int x = from.x + sx, y = from.y + sy;; x += sx, y += sy) {
        if (x == to.x) return true;
        if (board.At(x, y) != Figure::Empty) return false;
    }
}

bool Rules::CastlePathClear(const BoardState& board, Vec2i from, Vec2i to) {
    // Without this test the loop below would never meet to and would run off the board.
    if ((from.x != to.x && from.y != to.y) || from == to) return false;
    int sx = 0;
    int sy = 0;
    if (to.x > from.x)
        sx = 1;
    else if (to.x < from.x)
        sx = -1;
    else
        sy = from.y >= to.y ? -1 : 1;
    for (Vec2i c{from.x + sx, from.y + sy};; c.x += sx, c.y += sy) {
        if (c == to) return true;
        if (board.At(c) != Figure::Empty) return false;
    }
}

bool Rules::CastlingAllowed(const BoardState& board, Vec2i from, Vec2i to, Figure king) {
    // Stands in for a test of the king's present square, which the tests further down leave out.
    if (board.isCheck) return false;
    const bool white = IsWhiteValue(king);
    const int row = white ? 0 : 7;
    // A king off its home square cannot castle. Positions from play never get here (its flag is
    // set when it leaves), but a hand-made board could: two such kings would each ask whether the
    // other could castle onto its squares, without end.
    if (from != Vec2i{4, row}) return false;
    if (white ? board.whiteKingHasMoved : board.blackKingHasMoved) return false;
    const Figure rook = white ? Figure::CastleWhite : Figure::CastleBlack;
    const bool blacksAreEnemies = white;
    if (to.x == 2) {
        if (white ? board.whiteRookLeftHasMoved : board.blackRookLeftHasMoved) return false;
        // Needed besides the flag: a rook of the king's own colour has to be standing in the
        // corner.
        if (board.At(0, row) != rook) return false;
        for (int x = 1; x <= 3; ++x)
            if (board.At(x, row) != Figure::Empty) return false;
        for (int x = 1; x <= 3; ++x)
            if (!NobodyTouchesHere(board, x, row, blacksAreEnemies)) return false;
        return true;
    }
    // With the king on x 4 and a distance of two, the only target left is x 6, so the h-file rook
    // is meant.
    if (white ? board.whiteRookRightHasMoved : board.blackRookRightHasMoved) return false;
    if (board.At(7, row) != rook) return false;
    if (board.At(6, row) != Figure::Empty || board.At(5, row) != Figure::Empty) return false;
    return NobodyTouchesHere(board, 5, row, blacksAreEnemies) &&
           NobodyTouchesHere(board, 6, row, blacksAreEnemies);
}

// Tries each enemy figure with CanMoveAt, the same movement test a real move gets, and stops at
// the first that could come here. Whether that move would expose the enemy's own king is not
// asked.
bool Rules::NobodyTouchesHere(const BoardState& board, Vec2i coord, bool blacksAreEnemies) {
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const Figure f = board.At(x, y);
            // Empty needs its own test: IsBlackValue is false for it, so it would pass as an enemy
            // when blacksAreEnemies is false.
            if (f == Figure::Empty || IsBlackValue(f) != blacksAreEnemies) continue;
            if (CanMoveAt(board, {x, y}, coord)) return false;
        }
    }
    return true;
}

bool Rules::NobodyTouchesHere(const BoardState& board, int x, int y, bool blacksAreEnemies) {
    return NobodyTouchesHere(board, Vec2i{x, y}, blacksAreEnemies);
}

// Proposes squares by the figure's pattern alone, ignoring other figures. Some lie off the board,
// and the loops also offer the figure's own square, so the caller has to drop both. No other
// square is offered twice, which keeps a move from being listed twice.
Rules::Spots Rules::GetPotentialSpots(int x, int y, Figure figure) {
    Spots spots;
    const auto bishop = [&] {
        // The offset i - 8 runs from -8 to 7, enough for the longest diagonal in both directions:
        // from (0, 0), i = 15 gives (7, 7).
        for (int i = 0; i < 16; ++i) {
            spots.Add(x + i - 8, y + i - 8);
            spots.Add(x + i - 8, y + 8 - i);
        }
    };
    const auto castle = [&] {
        for (int i = 0; i < 8; ++i) {
            spots.Add(x, i);
            spots.Add(i, y);
        }
    };
    switch (figure) {
    case Figure::PawnWhite:
        spots.Add(x + 1, y + 1);
        spots.Add(x - 1, y + 1);
        spots.Add(x, y + 1);
        if (y == 1) spots.Add(x, 3);
        break;
    case Figure::PawnBlack:
        spots.Add(x + 1, y - 1);
        spots.Add(x - 1, y - 1);
        spots.Add(x, y - 1);
        if (y == 6) spots.Add(x, 4);
        break;
    case Figure::HorseWhite:
    case Figure::HorseBlack:
        spots.Add(x + 2, y + 1);
        spots.Add(x - 2, y + 1);
        spots.Add(x + 2, y - 1);
        spots.Add(x - 2, y - 1);
        spots.Add(x + 1, y + 2);
        spots.Add(x - 1, y + 2);
        spots.Add(x + 1, y - 2);
        spots.Add(x - 1, y - 2);
        break;
    case Figure::BishopWhite:
    case Figure::BishopBlack:
        bishop();
        break;
    case Figure::CastleWhite:
    case Figure::CastleBlack:
        castle();
        break;
    case Figure::QueenWhite:
    case Figure::QueenBlack:
        bishop();
        castle();
        break;
    case Figure::KingWhite:
    case Figure::KingBlack:
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) spots.Add(x + dx, y + dy);
        // Castling targets are offered from any square; CastlingAllowed turns down a king that is
        // not at home.
        spots.Add(x + 2, y);
        spots.Add(x - 2, y);
        break;
    default:
        break;
    }
    return spots;
}

BoardStateList Rules::GetPossibleMoves(const BoardState& board) {
    // The fast board gives two bare kings no moves, which is InitPossibleMoves' rule, not this list's.
    std::optional<Search::Position> fast;
    if (board.CheckForLivingFigures()) fast = ToFastPosition(board);
    // Empty either because the conversion was skipped or because it gave no position; the scan
    // works on the board itself and needs neither.
    if (!fast) return GetPossibleMovesByScan(board);
    // Reused between calls so that listing allocates only the successors themselves.
    static thread_local std::vector<Search::ListedMove> listed;
    // The buffer is per thread, so listings running at once on different threads do not mix.
    Search::MoveLister::List(*fast, listed);
    BoardStateList result;
    result.reserve(listed.size());
    for (const Search::ListedMove& m : listed) {
        // Built by the same move application as on the reference road; only the scans are left
        // out, since the fast board already knows the move is legal and whether it gives check.
        auto next = std::make_shared<BoardState>(board, m.from, m.to, BoardState::Unchecked{});
        // next is still non-const here, so both results can be filled in before it joins the list.
        next->isCheck = m.givesCheck;
        next->IsLegal = true;
        result.push_back(std::move(next));
    }
    return result;
}

BoardStateList Rules::GetPossibleMovesByScan(const BoardState& board) {
    BoardStateList result;
    // Only a starting capacity; a longer list still grows.
    result.reserve(48);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const Figure f = board.At(x, y);
            if (f == Figure::Empty) continue;
            if (IsWhite(f) && board.blackTurnNext) continue;
            if (IsBlackValue(f) && board.whiteTurnNext) continue;
            for (const Vec2i to : GetPotentialSpots(x, y, f)) {
                // Has to precede the read at to, since the candidates may lie outside the board.
                if (!BoardCoords::OnBoard(to) || to == Vec2i{x, y}) continue;
                const Figure t = board.At(to);
                // SpecificsCheck would refuse these targets as well; testing here just saves the
                // call.
                if ((IsBlackValue(t) && board.blackTurnNext) || (IsWhite(t) && board.whiteTurnNext)) continue;
                // RoughCheck can be left out because GetPotentialSpots offers only squares that
                // fit the figure's pattern. A spot added there must keep to this.
                if (!SpecificsCheck(board, {x, y}, to, f)) continue;
                auto next =
                    std::make_shared<const BoardState>(board, BoardCoords::MoveString({x, y}, to),
                                                       BoardState::ConstructType::IgnorePossibleMoves);
                // Legality is known only once the move has been applied, so an illegal successor
                // is built and then dropped.
                if (next->IsLegal) result.push_back(std::move(next));
            }
        }
    }
    return result;
}

} // namespace Chess
