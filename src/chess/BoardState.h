#pragma once

#include "chess/BoardSetup.h"
#include "chess/CastlingMemory.h"
#include "chess/Figure.h"
#include "chess/FigureList.h"
#include "chess/Vec2i.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Chess {

class BoardState;
// Positions are shared (the game's history, the bots' searches) and never change once listed.
using BoardStatePtr = std::shared_ptr<const BoardState>;
using BoardStateList = std::vector<BoardStatePtr>;

// One position and how it was reached. Immutable after construction, except that its list of legal
// successors is filled once, on demand. It never refers to the position it came from.
// Of the castling flags it inherits, a rook's is set only by castling on that side.
class BoardState : public CastlingMemory {
public:
    enum class ConstructType : std::int32_t {
        Full = 0,                           // the move, check, legality and, when legal, the successors
        IgnorePossibleMoves = 1,            // the move, check and legality
        IgnoreLegalityAndPossibleMoves = 2, // the move and check; IsLegal stays true untested
    };

    // A bare board: White to move, nothing moved or captured; no rule is consulted, so isCheck is
    // false even on a board where White stands in check (and castling, which reads it, may pass).
    // A position that may be in check is given through BoardSetup instead.
    // Throws std::invalid_argument for a square value that does not fit in a byte.
    explicit BoardState(const Tiles& tiles);
    // previous with move applied (castling's rook, promotion to a queen and the en passant capture
    // included). Throws MoveError when move is not "<square> <square>", the from-square is empty,
    // both squares are the same, the target holds a figure of the mover's colour, or a king moves two
    // files without standing on its home square with its rook on that corner and the rook's square free.
    BoardState(const BoardState& previous, std::string_view move,
               ConstructType constructType = ConstructType::Full);
    // A position given in full (see BoardSetup); check and legality are tested as after a move.
    // Throws MoveError when setup.lastMove is malformed or its to-square does not hold a figure of
    // the side that moved.
    explicit BoardState(const BoardSetup& setup, ConstructType constructType = ConstructType::Full);

    // The key to the constructor below: only the move rules can make one.
    class Unchecked {
        Unchecked() = default;
        friend class Rules;
    };
    // previous with the move from -> to applied and nothing tested: the rules know the move is legal
    // and fill isCheck and IsLegal themselves.
    BoardState(const BoardState& previous, Vec2i from, Vec2i to, Unchecked);

    BoardState(const BoardState&) = default;
    BoardState& operator=(const BoardState&) = delete;

    // The flags come first so that they pack with the inherited ones: successors are copied often.
    bool lastMoveByWhite = false;
    bool lastMoveByBlack = false;
    bool whiteTurnNext = true;
    bool blackTurnNext = false;
    bool isCheck = false;
    bool IsLegal = true;
    bool justAscendedPawn = false;
    bool justKilledAFigure = false;
    bool justCastled = false;
    std::optional<std::string> lastMove;
    std::optional<std::string> lastMovedFrom;
    std::optional<std::string> lastMovedTo;
    FigureList KilledWhites;
    FigureList KilledBlacks;

    // x is the file, y the rank index, both 0..7.
    Figure At(int x, int y) const { return static_cast<Figure>(board[8 * y + x]); }
    Figure At(Vec2i c) const { return At(c.x, c.y); }
    Tiles GetTiles() const;

    // The legal successors in list order, computed on the first call and kept.
    const BoardStateList& InitPossibleMoves() const;
    // nullptr until InitPossibleMoves has run (or when the position is illegal and was built in mode Full).
    const BoardStateList* PossibleMoves() const { return possibleMoves ? &*possibleMoves : nullptr; }
    // Drops the kept list (its successors go with it unless someone else holds them); the next
    // InitPossibleMoves computes the same list again. For lists a caller made for its own use.
    void ForgetPossibleMoves() const { possibleMoves.reset(); }
    // The list InitPossibleMoves would keep, computed afresh and not kept (perft walks without
    // holding the whole tree).
    BoardStateList ComputePossibleMoves() const;
    // The same found through the reference road of the rules (Rules::GetPossibleMovesByScan).
    BoardStateList ComputePossibleMovesByScan() const;

    // These read PossibleMoves, which must be present.
    bool CanMakeMove() const;
    bool IsOver() const { return !CanMakeMove(); }
    bool IsCheckmate() const { return isCheck && !CanMakeMove(); }
    bool IsDraw() const { return !isCheck && !CanMakeMove(); }

private:
    friend class Rules;

    void RefuseImpossibleCastling(std::string_view move, Vec2i from, Vec2i to, Figure king) const;
    void ApplyMove(Vec2i from, Vec2i to);
    void Finish(ConstructType constructType);
    void TestCheckAndLegality(Figure kingToMove, Figure moverKing, ConstructType constructType);
    // Whether some figure of the scanned colour (black when scanBlack) could move onto target.
    bool AnyCanReach(bool scanBlack, Vec2i target) const;
    bool CheckForLivingFigures() const;

    // A byte per square, index 8 * y + x: successors are copied often.
    using Squares = std::array<std::int8_t, 64>;
    static Squares Pack(const Tiles& tiles);
    void Set(int x, int y, Figure f) { board[8 * y + x] = static_cast<std::int8_t>(ToInt(f)); }

    Squares board{};
    mutable std::optional<BoardStateList> possibleMoves;
};

} // namespace Chess
