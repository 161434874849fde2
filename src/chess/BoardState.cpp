#include "chess/BoardState.h"

#include "chess/BoardCoords.h"
#include "chess/MoveError.h"
#include "chess/MoveString.h"
#include "chess/Rules.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Chess {
namespace {

bool IsWhiteFigure(Figure f) {
    return ToInt(f) >= 1 && ToInt(f) <= 6;
}
bool IsBlackFigure(Figure f) {
    return ToInt(f) >= 7 && ToInt(f) <= 12;
}

} // namespace

BoardState::Squares BoardState::Pack(const Tiles& tiles) {
    Squares squares{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int v = ToInt(tiles[y][x]);
            // Values beyond a byte are no figure and cannot be kept; the rules report the smaller
            // unknown values when they meet them.
            if (v < INT8_MIN || v > INT8_MAX)
                throw std::invalid_argument("figure value " + std::to_string(v) + " on " +
                                            BoardCoords::NameOf({x, y}) + " is no figure");
            squares[8 * y + x] = static_cast<std::int8_t>(v);
        }
    }
    return squares;
}

Tiles BoardState::GetTiles() const {
    Tiles tiles{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tiles[y][x] = At(x, y);
    return tiles;
}

BoardState::BoardState(const Tiles& tiles) : board(Pack(tiles)) {}

BoardState::BoardState(const BoardState& previous, std::string_view move, ConstructType constructType)
    : CastlingMemory(previous), KilledWhites(previous.KilledWhites), KilledBlacks(previous.KilledBlacks),
      board(previous.board) {
    const auto [from, to] = ParseMove(move);
    const Figure a = At(from);
    const Figure c = At(to);
    // Outside data (a saved game) must not corrupt the position: refuse what no rule could produce.
    if (a == Figure::Empty)
        throw MoveError("bad move " + QuoteMove(move) + ": no figure on " + BoardCoords::NameOf(from));
    if (from == to) throw MoveError("bad move " + QuoteMove(move) + ": from and to are the same square");
    if ((IsWhiteFigure(a) && IsWhiteFigure(c)) || (IsBlackFigure(a) && IsBlackFigure(c)))
        throw MoveError("bad move " + QuoteMove(move) + ": " + BoardCoords::NameOf(to) +
                        " holds a figure of the mover's colour");
    RefuseImpossibleCastling(move, from, to, a);

    lastMove.emplace(move);
    lastMovedFrom.emplace(move.substr(0, 2));
    lastMovedTo.emplace(move.substr(3, 2));
    ApplyMove(from, to);
    Finish(constructType);
}

BoardState::BoardState(const BoardState& previous, Vec2i from, Vec2i to, Unchecked)
    : CastlingMemory(previous), KilledWhites(previous.KilledWhites), KilledBlacks(previous.KilledBlacks),
      board(previous.board) {
    const auto f = BoardCoords::NameChars(from);
    const auto t = BoardCoords::NameChars(to);
    lastMove.emplace(std::string{f[0], f[1], ' ', t[0], t[1]});
    lastMovedFrom.emplace(std::string{f[0], f[1]});
    lastMovedTo.emplace(std::string{t[0], t[1]});
    ApplyMove(from, to);
}

BoardState::BoardState(const BoardSetup& setup, ConstructType constructType)
    : CastlingMemory(setup), whiteTurnNext(setup.whiteTurnNext), blackTurnNext(!setup.whiteTurnNext),
      board(Pack(setup.tiles)) {
    // With no recorded move and White to move nobody has moved yet, as in the initial position;
    // with Black to move, White moved last.
    lastMoveByWhite = blackTurnNext;
    lastMoveByBlack = whiteTurnNext && setup.lastMove.has_value();
    if (setup.lastMove) {
        const std::string& move = *setup.lastMove;
        const auto [from, to] = ParseMove(move);
        const Figure moved = At(to);
        if (from == to || (lastMoveByWhite ? !IsWhiteFigure(moved) : !IsBlackFigure(moved)))
            throw MoveError("bad last move " + QuoteMove(move) + ": " + BoardCoords::NameOf(to) +
                            " does not hold a figure of the side that moved");
        lastMove = move;
        lastMovedFrom.emplace(move.substr(0, 2));
        lastMovedTo.emplace(move.substr(3, 2));
    }
    const Figure kingToMove = whiteTurnNext ? Figure::KingWhite : Figure::KingBlack;
    const Figure moverKing = whiteTurnNext ? Figure::KingBlack : Figure::KingWhite;
    TestCheckAndLegality(kingToMove, moverKing, constructType);
    if (IsLegal && constructType != ConstructType::IgnorePossibleMoves &&
        constructType != ConstructType::IgnoreLegalityAndPossibleMoves)
        InitPossibleMoves();
}

void BoardState::RefuseImpossibleCastling(std::string_view move, Vec2i from, Vec2i to, Figure king) const {
    if ((king != Figure::KingWhite && king != Figure::KingBlack) || std::abs(to.x - from.x) != 2) return;
    // A king's two-file move brings the corner rook along. Where no rule could have allowed it (a
    // damaged saved game), that would conjure a rook or wipe out a figure: refuse it instead.
    const bool white = king == Figure::KingWhite;
    const int row = white ? 0 : 7;
    const bool kingSide = to.x > from.x;
    const Vec2i corner{kingSide ? 7 : 0, row};
    const Vec2i rookTo{kingSide ? 5 : 3, row};
    const Figure rook = white ? Figure::CastleWhite : Figure::CastleBlack;
    std::string why;
    if (from != Vec2i{4, row} || to.y != row)
        why = std::string("a king moves two files only to castle, along its rank from ") +
              (white ? "e1" : "e8");
    else if (At(corner) != rook)
        why = "castling needs the " + FigureName(rook) + " on " + BoardCoords::NameOf(corner);
    else if (At(rookTo) != Figure::Empty)
        why = "castling needs " + BoardCoords::NameOf(rookTo) + " empty";
    if (!why.empty()) throw MoveError("bad move " + QuoteMove(move) + ": " + why);
}

void BoardState::ApplyMove(Vec2i from, Vec2i to) {
    const Figure a = At(from);
    const Figure c = At(to);
    lastMoveByWhite = IsWhiteFigure(a);
    lastMoveByBlack = IsBlackFigure(a);
    whiteTurnNext = lastMoveByBlack;
    blackTurnNext = lastMoveByWhite;

    FigureList& victims = lastMoveByWhite ? KilledBlacks : KilledWhites;
    if (c != Figure::Empty) {
        victims.push_back(c);
        justKilledAFigure = true;
    }
    Set(from.x, from.y, Figure::Empty);
    Set(to.x, to.y, a);

    switch (a) {
    case Figure::PawnWhite:
    case Figure::PawnBlack:
        if (to.y == 7 || to.y == 0) {
            Set(to.x, to.y, whiteTurnNext ? Figure::QueenBlack : Figure::QueenWhite);
            justAscendedPawn = true;
        } else if (from.x != to.x && c == Figure::Empty) {
            // En passant: the figure taken stands beside the mover's from-square. A hand-made diagonal
            // step (a damaged saved game) with nothing or a figure of the mover's own colour there
            // takes nothing, rather than recording an empty square or removing an own figure.
            const Figure e = At(to.x, from.y);
            if (lastMoveByWhite ? IsBlackFigure(e) : IsWhiteFigure(e)) {
                victims.push_back(e);
                Set(to.x, from.y, Figure::Empty);
                justKilledAFigure = true;
            }
        }
        break;
    case Figure::KingWhite:
    case Figure::KingBlack: {
        const bool white = a == Figure::KingWhite;
        if (std::abs(to.x - from.x) == 2) {
            // Castling: the corner rook comes to the square the king crossed.
            const int row = white ? 0 : 7;
            const bool kingSide = to.x > from.x;
            Set(kingSide ? 7 : 0, row, Figure::Empty);
            Set(kingSide ? 5 : 3, row, white ? Figure::CastleWhite : Figure::CastleBlack);
            bool& rookMoved = white ? (kingSide ? whiteRookRightHasMoved : whiteRookLeftHasMoved)
                                    : (kingSide ? blackRookRightHasMoved : blackRookLeftHasMoved);
            rookMoved = true;
            justCastled = true;
        }
        (white ? whiteKingHasMoved : blackKingHasMoved) = true;
        break;
    }
    default:
        break;
    }
}

void BoardState::Finish(ConstructType constructType) {
    const Figure kingToMove = lastMoveByWhite ? Figure::KingBlack : Figure::KingWhite;
    const Figure moverKing = lastMoveByBlack ? Figure::KingBlack : Figure::KingWhite;
    TestCheckAndLegality(kingToMove, moverKing, constructType);
    if (!IsLegal || constructType == ConstructType::IgnorePossibleMoves ||
        constructType == ConstructType::IgnoreLegalityAndPossibleMoves)
        return;
    InitPossibleMoves();
}

void BoardState::TestCheckAndLegality(Figure kingToMove, Figure moverKing, ConstructType constructType) {
    std::optional<Vec2i> kingToMoveAt;
    std::optional<Vec2i> moverKingAt;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const Figure f = At(x, y);
            if (f == kingToMove) kingToMoveAt = Vec2i{x, y};
            if (f == moverKing) moverKingAt = Vec2i{x, y};
        }
    }

    // A position without a king (only hand-made ones) has nothing to be checked or left exposed.
    // Both scans run on this position with isCheck still false during the first one.
    isCheck = false;
    if (kingToMoveAt) isCheck = AnyCanReach(whiteTurnNext, *kingToMoveAt);

    IsLegal = true;
    if (constructType == ConstructType::IgnoreLegalityAndPossibleMoves) return;
    if (moverKingAt && AnyCanReach(blackTurnNext, *moverKingAt)) IsLegal = false;
}

bool BoardState::AnyCanReach(bool scanBlack, Vec2i target) const {
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const Figure f = At(x, y);
            if (f == Figure::Empty || (ToInt(f) > 6) != scanBlack) continue;
            if (Rules::CanMoveAt(*this, {x, y}, target)) return true;
        }
    }
    return false;
}

const BoardStateList& BoardState::InitPossibleMoves() const {
    if (!possibleMoves) possibleMoves = ComputePossibleMoves();
    return *possibleMoves;
}

BoardStateList BoardState::ComputePossibleMoves() const {
    // A board with nothing but the two kings has no moves: it is a draw.
    if (!CheckForLivingFigures()) return {};
    return Rules::GetPossibleMoves(*this);
}

BoardStateList BoardState::ComputePossibleMovesByScan() const {
    if (!CheckForLivingFigures()) return {};
    return Rules::GetPossibleMovesByScan(*this);
}

bool BoardState::CanMakeMove() const {
    // Asking before the list exists computes it rather than reading nothing.
    return !InitPossibleMoves().empty();
}

bool BoardState::CheckForLivingFigures() const {
    for (std::int8_t v : board) {
        const auto f = static_cast<Figure>(v);
        if (f != Figure::Empty && f != Figure::KingWhite && f != Figure::KingBlack) return true;
    }
    return false;
}

} // namespace Chess
