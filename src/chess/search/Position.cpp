/*
 * Sets up a board, keeps it consistent while moves are played and taken back, and answers attack
 * questions. The square array, the bitboards per figure and per colour and the occupied set
 * describe the same placement, and Put, Remove and Shift change them together. Those three leave
 * the hash alone, so Make updates it itself and the set-up paths compute it at the end. Unmake
 * relies on the UndoInfo that Make filled for the same move, so moves must be taken back in
 * reverse order.
 */
#include "chess/search/Position.h"

#include "chess/search/Attacks.h"
#include "chess/search/CastlingSide.h"
#include "chess/search/FigureCode.h"
#include "chess/search/Zobrist.h"

namespace Chess::Search {

using namespace FigureCode;

Position::Position() {
    Attacks::Init();
    constexpr int backRank[8] = {Castle, Horse, Bishop, Queen, King, Bishop, Horse, Castle};
    for (int x = 0; x < 8; ++x) {
        Put(SquareAt(x, 0), FigureOf(backRank[x], 0));
        Put(SquareAt(x, 1), FigureOf(Pawn, 0));
        Put(SquareAt(x, 6), FigureOf(Pawn, 1));
        Put(SquareAt(x, 7), FigureOf(backRank[x], 1));
    }
    castling = WhiteKingSide | WhiteQueenSide | BlackKingSide | BlackQueenSide;
    hash = ComputeHash();
}

std::optional<Position> Position::FromPlain(const PlainPosition& plain, std::string* error) {
    auto fail = [error](const char* why) -> std::optional<Position> {
        if (error) *error = why;
        return std::nullopt;
    };
    Position p;
    // The constructor has set up the initial position, which must go before Put adds figures.
    p.Clear();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Figure f = plain.tiles[y][x];
            if (ToInt(f) < 0 || ToInt(f) >= FigureCount)
                return fail("a square holds a value that is no figure");
            if (f != Figure::Empty) p.Put(SquareAt(x, y), f);
        }
    }
    // Checked before any king lookup, because Lsb needs a king to find and the rest of the code
    // assumes there is just one.
    if (PopCount(p.pieces[Index(King, 0)]) != 1 || PopCount(p.pieces[Index(King, 1)]) != 1)
        return fail("each side needs exactly one king");
    p.sideToMove = plain.whiteTurnNext ? 0 : 1;

    // A king off its home square cannot castle, whatever its flag says: only a king that never
    // moved may, and that one stands on e1 or e8.
    const bool whiteHome = p.squares[4] == Figure::KingWhite && !plain.whiteKingHasMoved;
    const bool blackHome = p.squares[60] == Figure::KingBlack && !plain.blackKingHasMoved;
    if (whiteHome && !plain.whiteRookRightHasMoved) p.castling |= WhiteKingSide;
    if (whiteHome && !plain.whiteRookLeftHasMoved) p.castling |= WhiteQueenSide;
    if (blackHome && !plain.blackRookRightHasMoved) p.castling |= BlackKingSide;
    if (blackHome && !plain.blackRookLeftHasMoved) p.castling |= BlackQueenSide;

    // En passant is open right after an enemy pawn's two-square step, onto the square it passed.
    if (plain.hasLastMove) {
        const Vec2i from = plain.lastMovedFrom;
        const Vec2i to = plain.lastMovedTo;
        // us is the side that may now capture. After White's e2-e4 it is Black, and the landing
        // square is 28 - 8 = 20, e3.
        const int us = p.sideToMove;
        const int dy = from.y - to.y;
        if ((dy == 2 || dy == -2) && to.x >= 0 && to.x < 8 && to.y >= 0 && to.y < 8) {
            const int pawnSquare = SquareAt(to.x, to.y);
            const int landing = pawnSquare + Up(us);
            // The rank test has to precede the read of squares[landing], since a pawn on a back
            // rank could put landing off the board. The pawn lookup runs backwards: the enemy's
            // capture pattern from the landing square hits the squares from which our pawns can
            // take.
            if (p.squares[pawnSquare] == FigureOf(Pawn, us ^ 1) && RankOf(landing) >= 1 &&
                RankOf(landing) <= 6 && p.squares[landing] == Figure::Empty &&
                (Attacks::Pawn(us ^ 1, landing) & p.pieces[Index(Pawn, us)]))
                p.enPassant = landing;
        }
    }

    const int mover = p.sideToMove ^ 1;
    // If the side to move could take the king at once, the previous move was illegal and the
    // position is refused.
    if (p.Attacked(p.sideToMove == 1, Lsb(p.pieces[Index(King, mover)])))
        return fail("the side that just moved is in check");
    p.hash = p.ComputeHash();
    return p;
}

void Position::Clear() {
    squares.fill(Figure::Empty);
    pieces.fill(0);
    colours.fill(0);
    occupied = 0;
    sideToMove = 0;
    castling = 0;
    enPassant = NoSquare;
    hash = 0;
}

// Empty squares are folded in as well. Make never toggles their keys, so this agrees with the
// running hash only while the keys of Figure::Empty are zero. The castling flags are keyed as one
// combined value, not bit by bit.
std::uint64_t Position::ComputeHash() const {
    const auto& k = Zobrist::keys;
    std::uint64_t h = 0;
    for (int s = 0; s < 64; ++s) h ^= k.figure[ToInt(squares[s])][s];
    h ^= k.castling[castling];
    if (enPassant != NoSquare) h ^= k.enPassantFile[FileOf(enPassant)];
    if (sideToMove == 1) h ^= k.blackToMove;
    return h;
}

Tiles Position::ToTiles() const {
    Tiles t{};
    for (int s = 0; s < 64; ++s) t[RankOf(s)][FileOf(s)] = squares[s];
    return t;
}

// The square must be empty: a figure already there would keep its bits in pieces and colours.
void Position::Put(int square, Figure f) {
    squares[square] = f;
    pieces[ToInt(f)] |= Bit(square);
    colours[ColourOf(f)] |= Bit(square);
    occupied |= Bit(square);
}

// The square must hold a figure, because XOR on an empty one would set bits instead of clearing
// them.
void Position::Remove(int square) {
    const Figure f = squares[square];
    squares[square] = Figure::Empty;
    pieces[ToInt(f)] ^= Bit(square);
    colours[ColourOf(f)] ^= Bit(square);
    occupied ^= Bit(square);
}

// Toggles both squares at once, which is a move only if from is occupied and to is empty; a
// captured figure has to be removed first.
void Position::Shift(int from, int to) {
    const Figure f = squares[from];
    const Bitboard both = Bit(from) | Bit(to);
    squares[from] = Figure::Empty;
    squares[to] = f;
    pieces[ToInt(f)] ^= both;
    colours[ColourOf(f)] ^= both;
    occupied ^= both;
}

int Position::OwnKingSquare() const {
    return Lsb(pieces[Index(King, sideToMove)]);
}

bool Position::Attacked(bool byBlack, int square) const {
    const int them = byBlack ? 1 : 0;
    const Bitboard diag = pieces[Index(Bishop, them)] | pieces[Index(Queen, them)];
    const Bitboard orth = pieces[Index(Castle, them)] | pieces[Index(Queen, them)];
    // Looks outward from the square with each figure's own pattern and checks whether such a
    // figure stands at the other end. Pawns need the opposite colour's pattern: a black pawn
    // attacks e4 from d5 or f5, the squares a white pawn on e4 would attack.
    return (Attacks::Pawn(them ^ 1, square) & pieces[Index(Pawn, them)]) ||
           (Attacks::Knight(square) & pieces[Index(Horse, them)]) ||
           (Attacks::King(square) & pieces[Index(King, them)]) ||
           (Attacks::Bishop(square, occupied) & diag) || (Attacks::Rook(square, occupied) & orth);
}

bool Position::InCheck() const {
    return Attacked(sideToMove == 0, OwnKingSquare());
}

Figure Position::CapturedBy(Move move) const {
    return squares[CaptureSquare(move)];
}

// Uses the side to move, so it must be called before Make. White taking en passant on e6 (44)
// removes the pawn on 44 - 8 = 36, e5.
int Position::CaptureSquare(Move move) const {
    return move.Kind() == MoveKind::EnPassant ? move.To() - Up(sideToMove) : move.To();
}

void Position::Make(Move move, UndoInfo& undo) {
    const auto& k = Zobrist::keys;
    const int from = move.From();
    const int to = move.To();
    const int us = sideToMove;
    const Figure moving = squares[from];

    // Saved before anything changes, so that Unmake can copy these values back instead of working
    // them out.
    undo.hash = hash;
    undo.castling = static_cast<std::uint8_t>(castling);
    undo.enPassant = static_cast<std::uint8_t>(enPassant);
    undo.captured = Figure::Empty;

    // The right to take en passant lasts one move, so its key leaves the hash whichever move is
    // made.
    if (enPassant != NoSquare) hash ^= k.enPassantFile[FileOf(enPassant)];
    enPassant = NoSquare;

    switch (move.Kind()) {
    case MoveKind::Normal:
    case MoveKind::DoublePush:
        if (squares[to] != Figure::Empty) {
            undo.captured = squares[to];
            hash ^= k.figure[ToInt(undo.captured)][to];
            Remove(to);
        }
        Shift(from, to);
        hash ^= k.figure[ToInt(moving)][from] ^ k.figure[ToInt(moving)][to];
        if (move.Kind() == MoveKind::DoublePush) {
            // The passed square is the midpoint: 12 to 28 (e2-e4) gives 20, e3. It is recorded
            // only if an enemy pawn could take there, the same condition as in FromPlain;
            // otherwise equal positions would get different hashes.
            const int passed = (from + to) / 2;
            if (Attacks::Pawn(us, passed) & pieces[Index(Pawn, us ^ 1)]) {
                enPassant = passed;
                hash ^= k.enPassantFile[FileOf(passed)];
            }
        }
        break;
    case MoveKind::EnPassant: {
        const int taken = to - Up(us);
        // The pawn taken is not on the to-square, so it has to be read and removed separately.
        undo.captured = squares[taken];
        hash ^= k.figure[ToInt(undo.captured)][taken];
        Remove(taken);
        Shift(from, to);
        hash ^= k.figure[ToInt(moving)][from] ^ k.figure[ToInt(moving)][to];
        break;
    }
    case MoveKind::Castling: {
        // Index 0 is the king-side entry and 1 the queen-side one; the king moving to a lower
        // square means queen side.
        const CastlingSide& side = castlingSides[us][to < from ? 1 : 0];
        const Figure rook = squares[side.rookFrom];
        Shift(from, to);
        Shift(side.rookFrom, side.rookTo);
        hash ^= k.figure[ToInt(moving)][from] ^ k.figure[ToInt(moving)][to] ^
                k.figure[ToInt(rook)][side.rookFrom] ^ k.figure[ToInt(rook)][side.rookTo];
        break;
    }
    case MoveKind::Promotion: {
        if (squares[to] != Figure::Empty) {
            undo.captured = squares[to];
            hash ^= k.figure[ToInt(undo.captured)][to];
            Remove(to);
        }
        const Figure queen = FigureOf(Queen, us);
        // The figure changes kind, so Shift will not do: the pawn is removed and a queen put down.
        Remove(from);
        Put(to, queen);
        hash ^= k.figure[ToInt(moving)][from] ^ k.figure[ToInt(queen)][to];
        break;
    }
    }

    // Any king move, castling included, closes both sides. Rook moves and captures leave the flags
    // alone, which is why Analyse checks that a rook stands on the corner. The old combined key
    // must leave the hash before the new one enters.
    if (KindOf(moving) == King && (castling & CastlingRightsOf(us))) {
        hash ^= k.castling[castling];
        castling &= ~CastlingRightsOf(us);
        hash ^= k.castling[castling];
    }
    sideToMove = us ^ 1;
    hash ^= k.blackToMove;
}

void Position::Unmake(Move move, const UndoInfo& undo) {
    const int from = move.From();
    const int to = move.To();
    // The turn goes back first, because Up and castlingSides below need the side that made the
    // move.
    sideToMove ^= 1;
    const int us = sideToMove;

    switch (move.Kind()) {
    case MoveKind::Normal:
    case MoveKind::DoublePush:
        // The mover must leave the to-square before the captured figure returns to it.
        Shift(to, from);
        if (undo.captured != Figure::Empty) Put(to, undo.captured);
        break;
    case MoveKind::EnPassant:
        Shift(to, from);
        Put(to - Up(us), undo.captured);
        break;
    case MoveKind::Castling: {
        const CastlingSide& side = castlingSides[us][to < from ? 1 : 0];
        Shift(to, from);
        Shift(side.rookTo, side.rookFrom);
        break;
    }
    case MoveKind::Promotion:
        Remove(to);
        Put(from, FigureOf(Pawn, us));
        if (undo.captured != Figure::Empty) Put(to, undo.captured);
        break;
    }
    castling = undo.castling;
    enPassant = undo.enPassant;
    hash = undo.hash;
}

} // namespace Chess::Search
