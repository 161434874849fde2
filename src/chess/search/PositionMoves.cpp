/*
 * Finds legal moves without playing them. Analyse works out once per call what checks, pins and
 * attacked squares allow, and both generators cut their targets down to that. Generate works on
 * whole sets and, as a template, either lists or counts; GenerateOrdered visits the figures in
 * list order and emits their targets in candidate order. SortInListOrder brings an existing list
 * into that same order through ListOrder::Key. The generators must agree on the set of moves, so a
 * rule changed in one has to be changed in the other.
 */
#include "chess/search/Position.h"

#include "chess/search/Attacks.h"
#include "chess/search/CastlingSide.h"
#include "chess/search/FigureCode.h"
#include "chess/search/ListOrder.h"

#include <array>

namespace Chess::Search {

using namespace FigureCode;

// What every legal move of the side to move must obey: checks, pins, safe king squares, and which
// en passant captures and castlings pass their own tests.
struct Position::Analysis {
    int king = 0;
    // Enemy figures giving check. With two or more, Analyse stops early and the fields from pinned
    // down, except kingSteps, stay empty.
    Bitboard checkers = 0;
    // Own figures that alone shield the king from an enemy slider; they may move only along that
    // line.
    Bitboard pinned = 0;
    Bitboard target = 0;        // where a figure other than the king may go (blocks and captures in check)
    Bitboard kingSteps = 0;     // the king's safe one-square steps
    Bitboard castlings = 0;     // the king's castling destinations
    Bitboard enPassantFrom = 0; // pawns that may take en passant
};

Position::Analysis Position::Analyse() const {
    const int us = sideToMove;
    const int them = us ^ 1;
    const Bitboard own = colours[us];
    const Bitboard enemy = colours[them];
    const Bitboard enemyPawns = pieces[Index(Pawn, them)];
    const Bitboard enemyHorses = pieces[Index(Horse, them)];
    const Bitboard enemyKing = pieces[Index(King, them)];
    const Bitboard enemyDiag = pieces[Index(Bishop, them)] | pieces[Index(Queen, them)];
    const Bitboard enemyOrth = pieces[Index(Castle, them)] | pieces[Index(Queen, them)];

    Analysis a;
    const int king = a.king = OwnKingSquare();
    // Takes the occupancy as an argument, so a square can be tested on a board that does not exist
    // yet, such as the one after castling.
    auto attacked = [&](int square, Bitboard occ) {
        return (Attacks::Pawn(us, square) & enemyPawns) || (Attacks::Knight(square) & enemyHorses) ||
               (Attacks::King(square) & enemyKing) || (Attacks::Bishop(square, occ) & enemyDiag) ||
               (Attacks::Rook(square, occ) & enemyOrth);
    };

    a.checkers = (Attacks::Pawn(us, king) & enemyPawns) | (Attacks::Knight(king) & enemyHorses) |
                 (Attacks::Bishop(king, occupied) & enemyDiag) | (Attacks::Rook(king, occupied) & enemyOrth);

    // The king must not shield the squares behind it. With a rook on a1 checking a king on e1, f1
    // would otherwise look free.
    const Bitboard withoutKing = occupied ^ Bit(king);
    for (Bitboard targets = Attacks::King(king) & ~own; targets;) {
        const int to = PopLsb(targets);
        if (!attacked(to, withoutKing)) a.kingSteps |= Bit(to);
    }
    // No block or capture answers two checks at once, so the king's steps are all that is needed.
    if (MoreThanOne(a.checkers)) return a;

    // A rook on e8 checking a king on e1 leaves e2 to e7 for blocking and e8 for capturing.
    // Without a check, only squares held by own figures are barred.
    a.target = a.checkers ? (Attacks::Between(king, Lsb(a.checkers)) | a.checkers) : ~own;
    // Only enemy figures block these rays, so own figures are looked through. This finds each
    // slider that would reach the king if our figures were gone.
    for (Bitboard snipers =
             (Attacks::Rook(king, enemy) & enemyOrth) | (Attacks::Bishop(king, enemy) & enemyDiag);
         snipers;) {
        const Bitboard between = Attacks::Between(king, PopLsb(snipers)) & occupied;
        // One figure in between is pinned. Two shield each other and stay free, and none means the
        // slider is already a checker and adds nothing.
        if (!MoreThanOne(between)) a.pinned |= between & own;
    }

    if (enPassant != NoSquare) {
        const int taken = enPassant - Up(us);
        // The enemy's capture pattern from the landing square gives the squares our capturing
        // pawns must stand on.
        for (Bitboard b = Attacks::Pawn(them, enPassant) & pieces[Index(Pawn, us)]; b;) {
            const int from = PopLsb(b);
            // Three squares change at once, which pins and checks cannot describe: test the result.
            const Bitboard after = occupied ^ Bit(from) ^ Bit(taken) ^ Bit(enPassant);
            // With a king on a5, own pawn on b5, enemy pawn on c5 and a rook on h5, the capture
            // clears both pawns off the rank and exposes the king, though b5 is not pinned. The
            // last term rejects the capture while another pawn or a knight gives check, since it
            // cannot answer that.
            const bool exposed = (Attacks::Rook(king, after) & enemyOrth) ||
                                 (Attacks::Bishop(king, after) & enemyDiag) ||
                                 (a.checkers & ~Bit(taken) & (enemyPawns | enemyHorses));
            if (!exposed) a.enPassantFrom |= Bit(from);
        }
    }

    if (!a.checkers && (castling & CastlingRightsOf(us))) {
        for (const CastlingSide& side : castlingSides[us]) {
            if (!(castling & side.right)) continue;
            // The flags survive rook moves and captures, so the rook has to be looked for on its
            // corner.
            if (!(pieces[Index(Castle, us)] & Bit(side.rookFrom))) continue;
            if (occupied & side.passage) continue;
            bool touched = false;
            for (Bitboard b = side.passage; b && !touched;) {
                const int s = PopLsb(b);
                // Could an enemy figure move onto s? A pawn's straight step counts, its diagonal does
                // not, since s is empty and no en passant can end on a back rank.
                touched = (Attacks::Knight(s) & enemyHorses) || (Attacks::King(s) & enemyKing) ||
                          (Attacks::Bishop(s, occupied) & enemyDiag) ||
                          (Attacks::Rook(s, occupied) & enemyOrth) || (Bit(s - Up(them)) & enemyPawns);
            }
            if (touched) continue;
            // XOR lifts king and rook off their old squares and sets them on the new ones. Testing
            // the king's destination on that board also covers pawn captures, which the passage
            // test leaves out: a black pawn on h2 forbids g1.
            const Bitboard after =
                occupied ^ Bit(side.kingFrom) ^ Bit(side.kingTo) ^ Bit(side.rookFrom) ^ Bit(side.rookTo);
            if (!attacked(side.kingTo, after)) a.castlings |= Bit(side.kingTo);
        }
    }
    return a;
}

bool Position::OnlyKingsLeft() const {
    return occupied == (pieces[Index(King, 0)] | pieces[Index(King, 1)]);
}

template <bool CountOnly>
int Position::Generate(Move* out) const {
    // Two bare kings have no moves: the game calls that a draw.
    if (OnlyKingsLeft()) return 0;
    // With CountOnly nothing is written and out may be null. Counting bits gives the right number
    // because one target is one move, even for a promotion, which is always to a queen.
    const int us = sideToMove;
    const Bitboard enemy = colours[us ^ 1];
    const Analysis a = Analyse();

    int count = 0;
    auto emit = [&](int from, Bitboard targets, MoveKind kind) {
        if constexpr (CountOnly) {
            count += PopCount(targets);
        } else {
            while (targets) out[count++] = Move(from, PopLsb(targets), kind);
        }
    };
    // Set-wise pawn moves: every target came from the square delta behind it.
    auto emitPawns = [&](Bitboard targets, int delta, MoveKind kind) {
        // delta is what was added to the from-square: a double step to e4 (28) with delta 16 came
        // from e2 (12).
        if constexpr (CountOnly) {
            count += PopCount(targets);
        } else {
            // Targets on a back rank become promotions whatever kind was passed in, so callers
            // need not separate them.
            Bitboard promoting = targets & (Rank1 | Rank8);
            targets ^= promoting;
            while (targets) {
                const int to = PopLsb(targets);
                out[count++] = Move(to - delta, to, kind);
            }
            while (promoting) {
                const int to = PopLsb(promoting);
                out[count++] = Move(to - delta, to, MoveKind::Promotion);
            }
        }
    };

    emit(a.king, a.kingSteps, MoveKind::Normal);
    if (MoreThanOne(a.checkers)) return count;
    emit(a.king, a.castlings, MoveKind::Castling);

    const Bitboard target = a.target;
    const Bitboard pinned = a.pinned;
    // A pinned knight is left out altogether, because no knight move stays on the line to its
    // king.
    for (Bitboard b = pieces[Index(Horse, us)] & ~pinned; b;) {
        const int from = PopLsb(b);
        emit(from, Attacks::Knight(from) & target, MoveKind::Normal);
    }
    // Queens are visited here and again in the rook loop. Their diagonal and straight targets
    // never overlap, so no move appears twice.
    for (Bitboard b = pieces[Index(Bishop, us)] | pieces[Index(Queen, us)]; b;) {
        const int from = PopLsb(b);
        Bitboard t = Attacks::Bishop(from, occupied) & target;
        // A pinned slider may still move along the pin, up to and including the capture of the
        // pinning figure.
        if (pinned & Bit(from)) t &= Attacks::Line(a.king, from);
        emit(from, t, MoveKind::Normal);
    }
    for (Bitboard b = pieces[Index(Castle, us)] | pieces[Index(Queen, us)]; b;) {
        const int from = PopLsb(b);
        Bitboard t = Attacks::Rook(from, occupied) & target;
        if (pinned & Bit(from)) t &= Attacks::Line(a.king, from);
        emit(from, t, MoveKind::Normal);
    }

    const Bitboard pawns = pieces[Index(Pawn, us)];
    const Bitboard empty = ~occupied;
    const int up = Up(us);
    const Bitboard startStep = us == 0 ? Rank3 : Rank6; // where a two-square step passes
    {
        const Bitboard free = pawns & ~pinned;
        // Not cut down to target yet, because a single step that does not help may lead to a
        // double step that does. With a rook on a4 checking a king on h4, e2-e3 is useless but
        // e2-e4 blocks.
        const Bitboard single = ShiftUp(free, us) & empty;
        emitPawns(single & target, up, MoveKind::Normal);
        emitPawns(ShiftUp(single & startStep, us) & empty & target, 2 * up, MoveKind::DoublePush);
        // The deltas match the shifts for both colours: up + 1 is 9 for White and -7 for Black, up
        // - 1 is 7 and -9.
        emitPawns(ShiftUpEast(free, us) & enemy & target, up + 1, MoveKind::Normal);
        emitPawns(ShiftUpWest(free, us) & enemy & target, up - 1, MoveKind::Normal);
    }
    // Pinned pawns go one by one, since each has its own line to stay on.
    for (Bitboard b = pawns & pinned; b;) {
        const int from = PopLsb(b);
        const Bitboard line = Attacks::Line(a.king, from);
        const Bitboard single = ShiftUp(Bit(from), us) & empty;
        const Bitboard twoStep = ShiftUp(single & startStep, us) & empty & target & line;
        const Bitboard moves = (single | (Attacks::Pawn(us, from) & enemy)) & target & line;
        if constexpr (CountOnly) {
            // The two sets never share a square, so counting their union misses nothing.
            count += PopCount(moves | twoStep);
        } else {
            for (Bitboard m = moves; m;) {
                const int to = PopLsb(m);
                out[count++] =
                    Move(from, to, (Bit(to) & (Rank1 | Rank8)) ? MoveKind::Promotion : MoveKind::Normal);
            }
            emit(from, twoStep, MoveKind::DoublePush);
        }
    }
    // Analyse has tested these captures in full, so no mask is applied; each pawn has just the one
    // target.
    for (Bitboard b = a.enPassantFrom; b;) emit(PopLsb(b), Bit(enPassant), MoveKind::EnPassant);
    return count;
}

namespace {

// Mirrors the board in the a1-h8 diagonal, so the lowest bit comes first in the game's scan order.
constexpr Bitboard FlipDiagonal(Bitboard b) {
    // Swaps 4x4 blocks, then 2x2 blocks, then single squares across the diagonal. Bit 8 (a2) ends
    // up as bit 1, and bit 1 (b1) as bit 8.
    Bitboard t = 0x0F0F0F0F00000000ULL & (b ^ (b << 28));
    b ^= t ^ (t >> 28);
    t = 0x3333000033330000ULL & (b ^ (b << 14));
    b ^= t ^ (t >> 14);
    t = 0x5500550055005500ULL & (b ^ (b << 7));
    b ^= t ^ (t >> 7);
    return b;
}

struct OrderedSteps {
    std::array<std::array<std::int8_t, 8>, 64> horse{};
    std::array<std::array<std::int8_t, 8>, 64> king{};
};

// The knight's and king's candidate squares in the game's order; -1 where one falls off the board.
constexpr OrderedSteps BuildOrderedSteps() {
    OrderedSteps t{};
    // Must stay in step with the horse table in ListOrder.h, or the direct order and the sorted
    // one would differ. The king's list below likewise follows the dx and dy loops there.
    constexpr int horse[8][2] = {{2, 1}, {-2, 1}, {2, -1}, {-2, -1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}};
    constexpr int king[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (int s = 0; s < 64; ++s) {
        for (int i = 0; i < 8; ++i) {
            const int hx = FileOf(s) + horse[i][0], hy = RankOf(s) + horse[i][1];
            t.horse[s][i] =
                static_cast<std::int8_t>((hx >= 0 && hx < 8 && hy >= 0 && hy < 8) ? SquareAt(hx, hy) : -1);
            const int kx = FileOf(s) + king[i][0], ky = RankOf(s) + king[i][1];
            t.king[s][i] =
                static_cast<std::int8_t>((kx >= 0 && kx < 8 && ky >= 0 && ky < 8) ? SquareAt(kx, ky) : -1);
        }
    }
    return t;
}

inline constexpr OrderedSteps orderedSteps = BuildOrderedSteps();

// b must not be empty, for which this would give -1.
constexpr int Msb(Bitboard b) {
    return 63 - std::countl_zero(b);
}

// Diagonal targets by target file, the rising diagonal first where both share a file.
Move* EmitDiagonals(Move* out, int from, Bitboard targets) {
    constexpr Bitboard longDiagonal = 0x8040201008040201ULL;
    // Moving the long diagonal by whole ranks gives the one through from, and what leaves the
    // board drops out. For b1 the shift is 1, so it moves down one rank and starts on b1.
    const int shift = FileOf(from) - RankOf(from);
    const Bitboard rising =
        targets & (shift >= 0 ? longDiagonal >> (8 * shift) : longDiagonal << (-8 * shift));
    Bitboard falling = targets ^ rising;
    Bitboard up = rising;
    // Merges two sequences that both run up by file, as AddBishop does: a bishop on d4 with a free
    // board gives a1, a7, b2, b6.
    while (up | falling) {
        // Rising squares come in increasing order, falling ones (file up, rank down) in decreasing order.
        if (up && (!falling || FileOf(Lsb(up)) <= FileOf(Msb(falling)))) {
            *out++ = Move(from, PopLsb(up), MoveKind::Normal);
        } else {
            const int to = Msb(falling);
            falling ^= Bit(to);
            *out++ = Move(from, to, MoveKind::Normal);
        }
    }
    return out;
}

// File targets by rank and rank targets by file, interleaved by that index, the file's square first.
Move* EmitLines(Move* out, int from, Bitboard targets) {
    Bitboard file = targets & (FileA << FileOf(from));
    Bitboard rank = targets ^ file;
    while (file | rank) {
        // Compares the rank of the next file square with the file of the next rank square, and a
        // tie goes to the file square, as in AddCastle. A rook on d4 with a free board starts d1,
        // a4, d2, b4.
        if (file && (!rank || RankOf(Lsb(file)) <= FileOf(Lsb(rank))))
            *out++ = Move(from, PopLsb(file), MoveKind::Normal);
        else
            *out++ = Move(from, PopLsb(rank), MoveKind::Normal);
    }
    return out;
}

} // namespace

int Position::GenerateOrdered(Move* out) const {
    if (OnlyKingsLeft()) return 0;
    const int us = sideToMove;
    const Bitboard enemy = colours[us ^ 1];
    const Bitboard empty = ~occupied;
    const Analysis a = Analyse();
    Move* const first = out;
    const bool doubleCheck = MoreThanOne(a.checkers);
    const int up = Up(us);
    const int startRank = us == 0 ? 1 : 6;

    // Reading the flipped set from its lowest bit visits a1, a2 and so on up to h8. In double
    // check the king is the only figure that can move, so it is the only one scanned.
    for (Bitboard scan = FlipDiagonal(doubleCheck ? Bit(a.king) : colours[us]); scan;) {
        const int flipped = PopLsb(scan);
        // Swapping file and rank again undoes the flip: flipped square 1 is a2, square 8.
        const int from = SquareAt(RankOf(flipped), FileOf(flipped));
        const Figure f = squares[from];
        const int kind = KindOf(f);
        // All bits set for a figure that is not pinned, so the mask can be applied without another
        // test.
        const Bitboard line = (a.pinned & Bit(from)) ? Attacks::Line(a.king, from) : ~Bitboard{0};
        switch (kind) {
        case Pawn: {
            if (RankOf(from) == (us == 0 ? 7 : 0)) break; // a pawn on its far rank has nowhere to go
            // En passant was tested in full by Analyse, so it skips the check and pin masks.
            const Bitboard captures = (Attacks::Pawn(us, from) & line & enemy & a.target) |
                                      ((a.enPassantFrom & Bit(from)) ? Bit(enPassant) : 0);
            const int file = FileOf(from);
            const int forward = from + up;
            const bool promoting = RankOf(forward) == 0 || RankOf(forward) == 7;
            const MoveKind plain = promoting ? MoveKind::Promotion : MoveKind::Normal;
            // The en passant square is empty, so an ordinary capture never lands there and the
            // square alone decides the kind.
            auto capture = [&](int to) {
                *out++ = Move(from, to, to == enPassant ? MoveKind::EnPassant : plain);
            };
            // Higher file, lower file, single step, double step is the pawn order of ListOrder.
            // The file tests also keep the bit index on the board: from h7, forward + 1 would be
            // 64.
            if (file < 7 && (captures & Bit(forward + 1))) capture(forward + 1);
            if (file > 0 && (captures & Bit(forward - 1))) capture(forward - 1);
            // Whether the square is free and whether the step is allowed are tested apart, since a
            // double step may block a check that the single step does not.
            if (empty & Bit(forward)) {
                if (a.target & line & Bit(forward)) *out++ = Move(from, forward, plain);
                const int twoAhead = forward + up;
                if (RankOf(from) == startRank && (empty & a.target & line & Bit(twoAhead)))
                    *out++ = Move(from, twoAhead, MoveKind::DoublePush);
            }
            break;
        }
        case Horse:
            if (a.pinned & Bit(from)) break;
            for (std::int8_t to : orderedSteps.horse[from])
                if (to >= 0 && (a.target & Bit(to))) *out++ = Move(from, to, MoveKind::Normal);
            break;
        case Bishop:
            out = EmitDiagonals(out, from, Attacks::Bishop(from, occupied) & a.target & line);
            break;
        case Castle:
            out = EmitLines(out, from, Attacks::Rook(from, occupied) & a.target & line);
            break;
        case Queen:
            out = EmitDiagonals(out, from, Attacks::Bishop(from, occupied) & a.target & line);
            // Straight moves follow all diagonal ones, matching the queen's numbering in
            // ListOrder.
            out = EmitLines(out, from, Attacks::Rook(from, occupied) & a.target & line);
            break;
        default:
            // The scan holds own figures only, so what remains here is the king. Its safe steps
            // were settled by Analyse and need no target mask.
            for (std::int8_t to : orderedSteps.king[from])
                if (to >= 0 && (a.kingSteps & Bit(to))) *out++ = Move(from, to, MoveKind::Normal);
            if (a.castlings) { // only ever set for a king on e1 or e8
                // The king-side move comes first, as in ListOrder. The outer test matters too,
                // because from - 2 could be negative for a king elsewhere.
                if (a.castlings & Bit(from + 2)) *out++ = Move(from, from + 2, MoveKind::Castling);
                if (a.castlings & Bit(from - 2)) *out++ = Move(from, from - 2, MoveKind::Castling);
            }
            break;
        }
    }
    return static_cast<int>(out - first);
}

void Position::GenerateLegalInListOrder(MoveList& list) const {
    // The moves are written straight into the list's storage, and the returned count then becomes
    // its size.
    list.Resize(static_cast<std::size_t>(GenerateOrdered(list.Data())));
}

void Position::GenerateLegal(MoveList& list) const {
    list.Resize(static_cast<std::size_t>(Generate<false>(list.Data())));
}

int Position::CountLegal() const {
    return Generate<true>(nullptr);
}

void Position::SortInListOrder(MoveList& list) const {
    // Sort packed keys: the list order in the high half, the move itself in the low half.
    std::array<std::uint32_t, MoveList::Capacity> keyed;
    const std::size_t n = list.Size();
    for (std::size_t i = 0; i < n; ++i) {
        const Move m = list[i];
        // The figure is read from the from-square, so the list must belong to this position with
        // none of its moves made.
        keyed[i] = (static_cast<std::uint32_t>(ListOrder::Key(squares[m.From()], m.From(), m.To())) << 16) |
                   m.Bits();
    }
    // Insertion sort in place: larger keys slide up until k fits, and the move travels along in
    // the low half of its key.
    for (std::size_t i = 1; i < n; ++i) {
        const std::uint32_t k = keyed[i];
        std::size_t j = i;
        for (; j > 0 && keyed[j - 1] > k; --j) keyed[j] = keyed[j - 1];
        keyed[j] = k;
    }
    for (std::size_t i = 0; i < n; ++i)
        list[i] = Move::FromBits(static_cast<std::uint16_t>(keyed[i] & 0xFFFF));
}

} // namespace Chess::Search
