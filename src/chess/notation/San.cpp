/*
 * Converts between a position's legal moves and their short algebraic text, leaving legality to
 * the successors listed by InitPossibleMoves. Writing compares a position with one successor and
 * scans the other successors to decide how much of the origin square must be named. Reading first
 * breaks the text into a Parsed without looking at the board, then tests that against the
 * successors and needs exactly one match. Both directions take the squares from a successor's
 * lastMove and look figures up in the position before the move.
 */
#include "chess/notation/San.h"

#include "chess/BoardCoords.h"
#include "chess/MoveError.h"
#include "chess/MoveString.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace Chess {
namespace {

// The kind of a figure whatever its colour: 1 pawn .. 6 king.
int Kind(Figure f) {
    // Black's figures follow White's in the same order, so the black queen, 11, becomes 5.
    const int v = ToInt(f);
    return v > 6 ? v - 6 : v;
}

// Indexed by kind, so the order must agree with Kind. The blank fills index 0 and is never
// accepted as a figure letter.
constexpr std::string_view kindLetters = " PNBRQK";

bool IsCastling(const BoardState& state, Vec2i from, Vec2i to) {
    return Kind(state.At(from)) == 6 && std::abs(to.x - from.x) == 2;
}

bool IsCapture(const BoardState& state, Vec2i from, Vec2i to) {
    // A pawn that changes file captures, en passant too, where the target square is empty.
    return state.At(to) != Figure::Empty || (Kind(state.At(from)) == 1 && from.x != to.x);
}

// A square from the parse below, or the parts of one that were given.
struct Named {
    // Zero-based, a = 0; unset means the text left the file open and any origin file fits.
    std::optional<int> file;
    std::optional<int> rank;
};

// What a SAN string says once its decorations are gone.
struct Parsed {
    bool castleShort = false;
    bool castleLong = false;
    int kind = 1;
    Named from;
    Vec2i to{};
    bool promotes = false;
};

std::string_view StripDecorations(std::string_view san) {
    while (!san.empty() && (san.back() == '+' || san.back() == '#' || san.back() == '!' || san.back() == '?'))
        san.remove_suffix(1);
    return san;
}

[[noreturn]] void Refuse(std::string_view san, const std::string& why) {
    throw MoveError("bad move " + QuoteMove(san) + ": " + why);
}

// Works inwards from both ends, since the target square comes last. "Nbxd2+" loses its "+", gives
// kind 2 for "N" and the target d2, drops the "x", and leaves "b" as origin file 1.
Parsed Parse(std::string_view whole) {
    std::string_view san = StripDecorations(whole);
    Parsed p;
    if (san == "O-O" || san == "0-0") {
        p.castleShort = true;
        return p;
    }
    if (san == "O-O-O" || san == "0-0-0") {
        p.castleLong = true;
        return p;
    }
    if (!san.empty()) {
        // Only capitals match, so the "b" of "bxc3" stays a file and the kind stays pawn.
        const auto letter = kindLetters.find(san.front());
        if (letter != std::string_view::npos && letter >= 1) {
            p.kind = static_cast<int>(letter);
            san.remove_prefix(1);
        }
    }
    // A promotion: "=Q" or a bare "Q" after the target square.
    if (san.size() >= 2 && std::isupper(static_cast<unsigned char>(san.back()))) {
        // Castling has already returned and a square ends in a digit, so a capital here is read as
        // the promotion piece.
        const char piece = san.back();
        san.remove_suffix(1);
        if (!san.empty() && san.back() == '=') san.remove_suffix(1);
        if (piece != 'Q') Refuse(whole, "a pawn is always promoted to a queen here");
        p.promotes = true;
    }
    if (san.size() < 2) Refuse(whole, "no target square");
    const auto to = BoardCoords::ParseName(san.substr(san.size() - 2));
    if (!to) Refuse(whole, "no target square");
    p.to = *to;
    san.remove_suffix(2);
    if (!san.empty() && (san.back() == 'x' || san.back() == ':')) san.remove_suffix(1);
    // What remains names the origin, with at most one file and one rank: "e2e4" leaves "e2", while
    // a second file letter is refused.
    for (char c : san) {
        if (c >= 'a' && c <= 'h' && !p.from.file)
            p.from.file = c - 'a';
        else if (c >= '1' && c <= '8' && !p.from.rank)
            p.from.rank = c - '1';
        else
            Refuse(whole, "cannot read it as standard algebraic notation");
    }
    return p;
}

bool Matches(const Parsed& p, const BoardState& state, Vec2i from, Vec2i to) {
    // For the long side castleShort is false, which demands a king move towards the a-file.
    if (p.castleShort || p.castleLong) return IsCastling(state, from, to) && (to.x > from.x) == p.castleShort;
    if (Kind(state.At(from)) != p.kind || to != p.to) return false;
    // Castling must be written as such; "Kg1" does not select it for a king on e1.
    if (p.kind == 6 && IsCastling(state, from, to)) return false;
    if (p.from.file && *p.from.file != from.x) return false;
    if (p.from.rank && *p.from.rank != from.y) return false;
    return true;
}

} // namespace

std::string San::Of(const BoardState& state, const BoardState& next) {
    if (!next.lastMove) throw MoveError("a position without a last move has no SAN");
    const auto [from, to] = ParseMove(*next.lastMove);
    std::string san;
    if (IsCastling(state, from, to)) {
        san = to.x > from.x ? "O-O" : "O-O-O";
    } else {
        const Figure figure = state.At(from);
        const int kind = Kind(figure);
        const bool capture = IsCapture(state, from, to);
        if (kind == 1) {
            if (capture) san += static_cast<char>('a' + from.x);
        } else {
            san += kindLetters[static_cast<std::size_t>(kind)];
            // Another figure of the same kind that could go there asks for its file, else its rank,
            // else both.
            bool rival = false, sameFile = false, sameRank = false;
            for (const BoardStatePtr& other : state.InitPossibleMoves()) {
                const auto [otherFrom, otherTo] = ParseMove(*other->lastMove);
                // Comparing whole figures, not kinds, keeps the test to the mover's own colour.
                if (otherTo != to || otherFrom == from || state.At(otherFrom) != figure) continue;
                rival = true;
                sameFile = sameFile || otherFrom.x == from.x;
                sameRank = sameRank || otherFrom.y == from.y;
            }
            // Knights on b1 and f3 give "Nbd2"; rooks on a1 and a5 share a file and give "R1a3"; a
            // queen on h4 with others on e4 and h1 needs "Qh4e1".
            if (rival && !sameFile)
                san += static_cast<char>('a' + from.x);
            else if (rival && !sameRank)
                san += static_cast<char>('1' + from.y);
            else if (rival)
                san += BoardCoords::NameOf(from);
        }
        if (capture) san += 'x';
        san += BoardCoords::NameOf(to);
        if (kind == 1 && (to.y == 0 || to.y == 7)) san += "=Q";
    }
    // The successor's moves are listed only when it is check; having none then means mate, so
    // stalemate gets no mark.
    if (next.isCheck) san += next.InitPossibleMoves().empty() ? '#' : '+';
    return san;
}

BoardStatePtr San::Resolve(const BoardState& state, std::string_view san) {
    const Parsed p = Parse(san);
    BoardStatePtr found;
    for (const BoardStatePtr& next : state.InitPossibleMoves()) {
        const auto [from, to] = ParseMove(*next->lastMove);
        if (!Matches(p, state, from, to)) continue;
        // Refusing a second match keeps the result independent of the order in which moves are
        // listed.
        if (found) Refuse(san, "more than one figure can make it");
        found = next;
    }
    if (!found) Refuse(san, "no such legal move in this position");
    const auto [from, to] = ParseMove(*found->lastMove);
    // "=Q" may be left out (a queen is the only choice), but may not be added where it means nothing.
    const bool promotion = Kind(state.At(from)) == 1 && (to.y == 0 || to.y == 7);
    if (!promotion && p.promotes) Refuse(san, "only a pawn on the last rank is promoted");
    return found;
}

} // namespace Chess
