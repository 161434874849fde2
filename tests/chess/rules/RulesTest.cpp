/*
 * Checks which moves the rules allow on a BoardState, and in which order they are listed.
 * Positions come from FEN, from the initial state with moves played on it, or from tiles filled by
 * hand; MovesFrom then picks one figure's moves out of the legal list. Whole lists are compared in
 * order, so a generator that finds the same moves in another order fails here. Castling and en
 * passant get tests of their own, since they depend on earlier moves as well as on the squares.
 */
#include "TestPositions.h"

#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/LogCapture.h"
#include "chess/MoveError.h"
#include "chess/ReferencePerft.h"
#include "chess/Rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Chess {
namespace {

using Testing::MovesFrom;
using Testing::MoveStrings;
using Testing::Play;
using Moves = std::vector<std::string>;

TEST(Rules, InitialMovesComeInScanOrder) {
    // The scan goes file by file from a to h and up each file from rank 1. So White's b1 knight
    // comes before the b2 pawn, while below Black's b7 pawn comes before the b8 knight.
    EXPECT_EQ(
        MoveStrings(Rules::GetPossibleMoves(*InitialState())),
        (Moves{"a2 a3", "a2 a4", "b1 c3", "b1 a3", "b2 b3", "b2 b4", "c2 c3", "c2 c4", "d2 d3", "d2 d4",
               "e2 e3", "e2 e4", "f2 f3", "f2 f4", "g1 h3", "g1 f3", "g2 g3", "g2 g4", "h2 h3", "h2 h4"}));
    EXPECT_EQ(
        MoveStrings(Play(InitialState(), {"e2 e4"})->InitPossibleMoves()),
        (Moves{"a7 a6", "a7 a5", "b7 b6", "b7 b5", "b8 c6", "b8 a6", "c7 c6", "c7 c5", "d7 d6", "d7 d5",
               "e7 e6", "e7 e5", "f7 f6", "f7 f5", "g7 g6", "g7 g5", "g8 h6", "g8 f6", "h7 h6", "h7 h5"}));
}

TEST(Rules, EachFigureListsItsCandidatesInOrder) {
    struct Case {
        const char* fen;
        const char* from;
        Moves moves;
    };
    // The queen's list shows the slider order. Diagonals come first, by target file with the
    // rising one ahead: a1, a7, then b2, b6. After them one index runs along file and rank
    // together: index 0 gives d1 and a4, index 1 gives d2 and b4, and index 3 is the queen's own
    // square and gives nothing. The rook on a1 follows the same pattern until it takes the knight
    // on d1 at index 3; from there only its file goes on, with a5 to a8.
    for (const Case& c : {
             Case{"4k3/8/8/8/8/p1n5/1P6/4K3 w - - 0 1", "b2", {"b2 c3", "b2 a3", "b2 b3", "b2 b4"}},
             Case{"1k6/8/8/8/3Q4/8/K7/8 w - - 0 1",
                  "d4",
                  {"d4 a1", "d4 a7", "d4 b2", "d4 b6", "d4 c3", "d4 c5", "d4 e5", "d4 e3", "d4 f6",
                   "d4 f2", "d4 g7", "d4 g1", "d4 h8", "d4 d1", "d4 a4", "d4 d2", "d4 b4", "d4 d3",
                   "d4 c4", "d4 d5", "d4 e4", "d4 d6", "d4 f4", "d4 d7", "d4 g4", "d4 d8", "d4 h4"}},
             Case{"1k6/8/8/8/3N4/8/K7/8 w - - 0 1",
                  "d4",
                  {"d4 f5", "d4 b5", "d4 f3", "d4 b3", "d4 e6", "d4 c6", "d4 e2", "d4 c2"}},
             // Black pawns capture to White's right first too, then push; the double step comes last.
             Case{"4k3/3p4/2P1P3/8/8/8/8/4K3 b - - 0 1", "d7", {"d7 e6", "d7 c6", "d7 d6", "d7 d5"}},
             // A blocked pawn has no double step; a piece in the way stops a slider.
             Case{"4k3/8/8/8/8/4n3/4P3/R3K3 w - - 0 1", "e2", {}},
             Case{"4k3/8/8/8/8/8/8/R2nK3 w - - 0 1",
                  "a1",
                  {"a1 a2", "a1 b1", "a1 a3", "a1 c1", "a1 a4", "a1 d1", "a1 a5", "a1 a6", "a1 a7", "a1 a8"}},
         }) {
        SCOPED_TRACE(c.fen);
        EXPECT_EQ(MovesFrom(*Fen::Load(c.fen), c.from), c.moves);
    }
}

TEST(Rules, CastlingAsksWhetherAnEnemyCouldMoveOntoTheSquares) {
    struct Case {
        const char* name;
        const char* fen;
        Moves kingMoves;
    };
    // The king's steps come by target file, then rank, with the king's side castling and the
    // queen's side after them. A missing step and a missing castling can have different causes:
    // the pawn on e2 attacks d1 and f1, so the king may not step there, yet it may castle across
    // them. The pawn on g2 attacks f1, which removes that step, but it is its straight step to g1
    // that closes the king's side.
    for (const Case& c : {
             Case{"both sides free",
                  "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
                  {"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2", "e1 g1", "e1 c1"}},
             // The pawn takes on d1 and f1, but a pawn's diagonal onto an empty square does not touch it.
             Case{"pawn on e2",
                  "4k3/8/8/8/8/8/4p3/R3K2R w KQ - 0 1",
                  {"e1 d2", "e1 e2", "e1 f2", "e1 g1", "e1 c1"}},
             // A pawn that could step onto g1 does touch it.
             Case{"pawn on g2",
                  "4k3/8/8/8/8/8/6p1/R3K2R w KQ - 0 1",
                  {"e1 d1", "e1 d2", "e1 e2", "e1 f2", "e1 c1"}},
             // b1 must be untouched too, not only empty.
             Case{"knight reaches b1",
                  "4k3/8/8/8/8/n7/8/R3K2R w KQ - 0 1",
                  {"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2", "e1 g1"}},
             Case{"rook sees d1", "3rk3/8/8/8/8/8/8/R3K2R w KQ - 0 1", {"e1 e2", "e1 f1", "e1 f2", "e1 g1"}},
             Case{"in check", "4k3/8/8/8/4r3/8/8/R3K2R w KQ - 0 1", {"e1 d1", "e1 d2", "e1 f1", "e1 f2"}},
             Case{"knight in the way",
                  "4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1",
                  {"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2", "e1 g1"}},
             Case{"rook not on its corner",
                  "4k3/8/8/8/8/8/8/4K2R w KQ - 0 1",
                  {"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2", "e1 g1"}},
             Case{"castled-side memory",
                  "4k3/8/8/8/8/8/8/R3K2R w Q - 0 1",
                  {"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2", "e1 c1"}},
             Case{"king has moved",
                  "4k3/8/8/8/8/8/8/R3K2R w - - 0 1",
                  {"e1 d1", "e1 d2", "e1 e2", "e1 f1", "e1 f2"}},
             Case{"black, both sides",
                  "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1",
                  {"e8 d7", "e8 d8", "e8 e7", "e8 f7", "e8 f8", "e8 g8", "e8 c8"}},
             Case{"black, white pawn on c7 touches c8",
                  "r3k2r/2P5/8/8/8/8/8/4K3 b kq - 0 1",
                  {"e8 d7", "e8 e7", "e8 f7", "e8 f8", "e8 g8"}},
         }) {
        SCOPED_TRACE(c.name);
        const auto state = Fen::Load(c.fen);
        // MovesFrom sees only the moves of the side to move, so the square follows the turn.
        EXPECT_EQ(MovesFrom(*state, state->whiteTurnNext ? "e1" : "e8"), c.kingMoves);
    }
}

TEST(Rules, CastlingNeedsAnUnmovedKingAndSomeRookOnTheCorner) {
    // Rook moves cost nothing: whichever rook of the king's colour stands on the corner will do.
    struct Case {
        const char* name;
        const char* fen;
        Moves moves;
        bool kingSide;
        bool queenSide;
    };
    // In the promotion case the bishop on f1 stands between h1 and the king, so the new black
    // figure gives no check and the queen's side stays open. In the last case both rooks are on
    // their corners, and the king's trip to e2 alone closes both sides for good.
    for (const Case& c : {
             Case{"rook left h1 and came back",
                  "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
                  {"h1 h2", "e8 e7", "h2 h1", "e7 e8"},
                  true,
                  true},
             Case{"the a-file rook arrived on h1",
                  "4k3/8/8/8/8/8/8/R3K3 w KQ - 0 1",
                  {"a1 a3", "e8 e7", "a3 h3", "e7 e8", "h3 h1", "e8 d8"},
                  true,
                  false},
             Case{"a promoting pawn took the h1 rook",
                  "4k3/8/8/8/8/8/6p1/R3KB1R b KQ - 0 1",
                  {"g2 h1"},
                  false,
                  true},
             Case{"king left e1 and came back",
                  "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
                  {"e1 e2", "e8 e7", "e2 e1", "e7 e8"},
                  false,
                  false},
         }) {
        SCOPED_TRACE(c.name);
        // Each list ends with a Black move, because White must be to move for e1 to have moves
        // listed.
        const auto s = Play(Fen::Load(c.fen), c.moves);
        const Moves moves = MovesFrom(*s, "e1");
        EXPECT_EQ(std::find(moves.begin(), moves.end(), "e1 g1") != moves.end(), c.kingSide);
        EXPECT_EQ(std::find(moves.begin(), moves.end(), "e1 c1") != moves.end(), c.queenSide);
        // The rook flags stay false even after rook moves and after the loss of the h1 rook, so
        // code that reads them must check the corner square as well.
        EXPECT_FALSE(s->whiteRookLeftHasMoved || s->whiteRookRightHasMoved);
    }
}

TEST(Rules, EnPassantOnlyRightAfterTheDoubleStep) {
    const auto afterDouble = Play(InitialState(), {"e2 e4", "a7 a6", "e4 e5", "d7 d5"});
    // The capture goes to the empty square d6, not to d5 where the pawn stands, and comes before
    // the push.
    EXPECT_EQ(MovesFrom(*afterDouble, "e5"), (Moves{"e5 d6", "e5 e6"}));
    // Playing on builds new states and leaves afterDouble as it was. One move by each side is
    // enough to end the right.
    const auto later = Play(afterDouble, {"a2 a3", "a6 a5"});
    EXPECT_EQ(MovesFrom(*later, "e5"), (Moves{"e5 e6"}));
    // Two single steps end on the same square but give no en passant.
    const auto singles = Play(InitialState(), {"e2 e4", "d7 d6", "e4 e5", "a7 a6", "a2 a3", "d6 d5"});
    EXPECT_EQ(MovesFrom(*singles, "e5"), (Moves{"e5 e6"}));
    // Black takes en passant too, to White's right first.
    const auto black = Play(InitialState(), {"a2 a3", "d7 d5", "a3 a4", "d5 d4", "e2 e4"});
    EXPECT_EQ(MovesFrom(*black, "d4"), (Moves{"d4 e3", "d4 d3"}));
}

TEST(Rules, CanMakeMoveTestsOneMove) {
    const BoardState& initial = *InitialState();
    struct Case {
        const char* move;
        bool expected;
    };
    // The turn is not asked: "e7 e5" passes although White is to move. An empty start square, a
    // move to the same square and a pawn's diagonal onto an empty square give false, not an error.
    for (const Case c : {Case{"e2 e4", true}, Case{"e2 e5", false}, Case{"e2 e2", false},
                         Case{"b1 d2", false}, Case{"b1 c3", true}, Case{"e3 e4", false}, Case{"e7 e5", true},
                         Case{"d1 d3", false}, Case{"e2 d3", false}, Case{"e1 g1", false}}) {
        SCOPED_TRACE(c.move);
        EXPECT_EQ(Rules::CanMakeMove(initial, c.move, false), c.expected);
        EXPECT_EQ(Rules::CanMakeMove(initial, c.move, true), c.expected);
    }
    const auto pinned = Fen::Load("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1");
    // The last argument adds the test of the mover's own king. The bishop may go to d3 by its own
    // movement, but that opens the e-file to the rook on e7.
    EXPECT_TRUE(Rules::CanMakeMove(*pinned, "e2 d3", false));
    EXPECT_FALSE(Rules::CanMakeMove(*pinned, "e2 d3", true));
    // Text without the space between the squares throws instead of counting as a move that is not
    // allowed.
    EXPECT_THROW(Rules::CanMakeMove(initial, "e2e4", false), MoveError);
}

TEST(Rules, MovesThatExposeTheKingAreNotListed) {
    const auto pinned = Fen::Load("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1");
    // A bishop cannot move along a file, so each of its moves would break the pin.
    EXPECT_EQ(MovesFrom(*pinned, "e2"), Moves{});
    // The rook on a1 checks along the first rank. The king's own pawns fill d2, e2 and f2, d1 is
    // attacked, and f1 is too once the king no longer stands in between. No pawn can step back to
    // block, so this is mate.
    const auto check = Fen::Load("4k3/8/8/8/8/8/3PPP2/r3K3 w - - 0 1");
    EXPECT_EQ(MoveStrings(check->InitPossibleMoves()), Moves{});
    EXPECT_TRUE(check->IsCheckmate());
}

TEST(Rules, UnknownFigureValuesAreLoggedAsErrors) {
    Tiles tiles{};
    tiles[0][4] = Figure::KingWhite;
    tiles[7][4] = Figure::KingBlack;
    tiles[0][0] = static_cast<Figure>(13);
    const BoardState state(tiles);
    // Made after the state, so that the lines compared below belong to the CanMakeMove call.
    LogCapture log;
    EXPECT_FALSE(Rules::CanMakeMove(state, "a1 a2", false));
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{
                  {LogLevel::Error, "How did you get here? Your job was to check from a1 to a2"}}));
}

TEST(Rules, KingsAwayFromHomeNeverCastle) {
    // Both kings unmoved by their flags yet off their home squares: each would otherwise ask
    // whether the other could castle onto its squares, and so on without end.
    Tiles tiles{};
    // The first index is the rank and the second the file, both from 0, so this is d8. Each side
    // has a rook on its own king's side corner, h1 and h8, which leaves the king's square to rule
    // castling out.
    tiles[7][3] = Figure::KingWhite;
    tiles[0][3] = Figure::KingBlack;
    tiles[0][7] = Figure::CastleWhite;
    tiles[7][7] = Figure::CastleBlack;
    const BoardState state(tiles);
    const Moves moves = MovesFrom(state, "d8");
    // This would be castling measured from the king's present square instead of from its home
    // square.
    EXPECT_EQ(std::find(moves.begin(), moves.end(), "d8 f8"), moves.end());
    EXPECT_FALSE(state.isCheck);
}

TEST(Rules, ReferencePerftCountsFromTheStart) {
    struct Case {
        int depth;
        std::uint64_t nodes;
    };
    // Depth 0 counts the position itself. Depth 2 is 20 replies to each of 20 first moves, 400
    // lines of play; lines that reach the same position are counted separately.
    for (const Case c : {Case{0, 1}, Case{1, 20}, Case{2, 400}, Case{3, 8902}, Case{4, 197281}}) {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(ReferencePerft(*InitialState(), c.depth), c.nodes);
    }
}

} // namespace
} // namespace Chess
