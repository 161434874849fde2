#pragma once

#include "chess/Figure.h"
#include "chess/search/Bitboard.h"
#include "chess/search/Move.h"
#include "chess/search/MoveList.h"
#include "chess/search/PlainPosition.h"
#include "chess/search/UndoInfo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Chess::Search {

// The compact board the search and perft run on: bitboards plus a square array, changed in place by
// Make and restored by Unmake. It follows the game's rules exactly: queen-only promotion, castling that
// asks whether an enemy figure could move onto the king's passage, no rook flags lost by rook moves,
// and no moves at all when only the two kings are left.
class Position {
public:
    // Castling still open, one bit per side: the king never moved, that castling never happened, and
    // the king stands on its home square. The rook on the corner is looked at when moves are listed.
    static constexpr int WhiteKingSide = 1;
    static constexpr int WhiteQueenSide = 2;
    static constexpr int BlackKingSide = 4;
    static constexpr int BlackQueenSide = 8;

    // The initial position, White to move.
    Position();

    // Fails (with the reason in error) when a side has not exactly one king, a square holds a value
    // outside the figures, or the side that just moved is left in check.
    static std::optional<Position> FromPlain(const PlainPosition& plain, std::string* error = nullptr);

    Figure At(int square) const { return squares[square]; }
    Bitboard Pieces(Figure f) const { return pieces[ToInt(f)]; }
    Bitboard Colour(bool black) const { return colours[black ? 1 : 0]; }
    Bitboard Occupied() const { return occupied; }
    bool WhiteToMove() const { return sideToMove == 0; }
    int CastlingRights() const { return castling; }
    // The square a pawn would land on when taking en passant, or NoSquare. Set only when a pawn of the
    // side to move stands ready to take, so equal positions hash equal.
    int EnPassantSquare() const { return enPassant; }
    std::uint64_t Hash() const { return hash; }
    // The hash recomputed from scratch; equals Hash() unless the incremental update is wrong.
    std::uint64_t ComputeHash() const;
    Tiles ToTiles() const;

    bool InCheck() const;
    // Whether a figure of the given colour attacks the square (as a capture would go).
    bool Attacked(bool byBlack, int square) const;

    // All legal moves, in no particular order.
    void GenerateLegal(MoveList& list) const;
    // The same number GenerateLegal would list, without listing.
    int CountLegal() const;
    // Puts legal moves into the game's list order: by from-square a1, a2, ..., a8, b1, ..., h8, then by
    // the order in which each kind of figure tries its candidate squares.
    void SortInListOrder(MoveList& list) const;
    // The same as GenerateLegal followed by SortInListOrder, generated in that order directly.
    void GenerateLegalInListOrder(MoveList& list) const;

    void Make(Move move, UndoInfo& undo);
    void Unmake(Move move, const UndoInfo& undo);

    // For a legal move of this position: the figure it takes (Empty if none) and where it stood.
    Figure CapturedBy(Move move) const;
    int CaptureSquare(Move move) const;

private:
    struct Analysis;
    Analysis Analyse() const;
    bool OnlyKingsLeft() const;
    template <bool CountOnly>
    int Generate(Move* out) const;
    int GenerateOrdered(Move* out) const;

    void Put(int square, Figure f);
    void Remove(int square);
    void Shift(int from, int to);
    void Clear();
    int OwnKingSquare() const;

    std::array<Figure, 64> squares{};
    std::array<Bitboard, FigureCount> pieces{};
    std::array<Bitboard, 2> colours{};
    Bitboard occupied = 0;
    int sideToMove = 0; // 0 White, 1 Black
    int castling = 0;
    int enPassant = NoSquare;
    std::uint64_t hash = 0;
};

} // namespace Chess::Search
