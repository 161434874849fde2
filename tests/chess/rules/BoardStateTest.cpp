/*
 * Checks how a BoardState is built from a parent and a move string, from bare tiles or from a
 * setup, and what it then reports. A move updates the tiles, the captured lists, the turn and the
 * castling flags of the new state while the parent stays as it was. The construction mode decides
 * whether legality is tested and whether the successors are listed at once; otherwise they are
 * listed on first demand and kept. Later tests feed in moves and boards that must be refused, many
 * in the mode that skips legality, as when a saved game is replayed.
 */
#include "TestPositions.h"

#include "chess/BoardCoords.h"
#include "chess/BoardState.h"
#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/MoveError.h"

#include <gtest/gtest.h>

namespace Chess {
namespace {

using Testing::MoveStrings;
using Testing::Play;
using Mode = BoardState::ConstructType;
using F = Figure;

// The square must be a valid name, because the parsed optional is read without a test.
Figure At(const BoardState& s, const char* square) {
    return s.At(*BoardCoords::ParseName(square));
}

TEST(BoardState, PawnDoubleStepFromTheInitialPosition) {
    const BoardState s(*InitialState(), "e2 e4", Mode::Full);
    EXPECT_EQ(At(s, "e2"), F::Empty);
    EXPECT_EQ(At(s, "e4"), F::PawnWhite);
    EXPECT_EQ(s.lastMove, "e2 e4");
    EXPECT_EQ(s.lastMovedFrom, "e2");
    EXPECT_EQ(s.lastMovedTo, "e4");
    EXPECT_TRUE(s.lastMoveByWhite);
    EXPECT_FALSE(s.lastMoveByBlack);
    EXPECT_FALSE(s.whiteTurnNext);
    EXPECT_TRUE(s.blackTurnNext);
    EXPECT_FALSE(s.isCheck);
    EXPECT_TRUE(s.IsLegal);
    EXPECT_FALSE(s.justKilledAFigure || s.justAscendedPawn || s.justCastled);
    ASSERT_NE(s.PossibleMoves(), nullptr);
    const auto moves = MoveStrings(*s.PossibleMoves());
    // Black has 16 pawn moves and 4 knight moves here. The size is asserted first because front
    // and back need a list that is not empty. The two ends pin the listing order, on which
    // SuccessorsOutliveTheirParentAndNeverPointBack also relies.
    ASSERT_EQ(moves.size(), 20u);
    EXPECT_EQ(moves.front(), "a7 a6");
    EXPECT_EQ(moves.back(), "h7 h5");
}

TEST(BoardState, TurnFollowsTheColourOfTheMovedFigure) {
    // A saved game replayed without legality tests may move the same colour twice.
    const BoardState s(*InitialState(), "e7 e5", Mode::IgnoreLegalityAndPossibleMoves);
    // White was to move in the parent, so merely flipping the turn would give it to Black. The
    // colour of the pawn from e7 decides instead and hands the turn to White.
    EXPECT_TRUE(s.lastMoveByBlack);
    EXPECT_TRUE(s.whiteTurnNext);
    EXPECT_FALSE(s.blackTurnNext);
}

TEST(BoardState, CapturesAreCopiedNotShared) {
    const auto beforeCapture = Play(InitialState(), {"e2 e4", "d7 d5"});
    const BoardState white(*beforeCapture, "e4 d5");
    EXPECT_TRUE(white.justKilledAFigure);
    EXPECT_EQ(white.KilledBlacks, (FigureList{F::PawnBlack}));
    EXPECT_TRUE(white.KilledWhites.empty());
    // The capture is recorded in the successor alone. Siblings built from the same parent would
    // otherwise see each other's captures.
    EXPECT_TRUE(beforeCapture->KilledBlacks.empty());

    const BoardState black(white, "d8 d5");
    EXPECT_EQ(black.KilledWhites, (FigureList{F::PawnWhite}));
    EXPECT_EQ(black.KilledBlacks, (FigureList{F::PawnBlack}));
    EXPECT_EQ(white.KilledWhites.size(), 0u);

    // Later captures go to the end.
    const auto queenTaken = Play(std::make_shared<const BoardState>(black), {"b1 c3", "a7 a6", "c3 d5"});
    EXPECT_EQ(queenTaken->KilledBlacks, (FigureList{F::PawnBlack, F::QueenBlack}));
}

TEST(BoardState, EnPassantRemovesThePawnBesideTheMover) {
    const auto s = Play(InitialState(), {"e2 e4", "a7 a6", "e4 e5", "d7 d5", "e5 d6"});
    // The captured pawn stands on the file of the target and the rank of the origin: e5 to d6
    // clears d5, not d6.
    EXPECT_EQ(At(*s, "d5"), F::Empty);
    EXPECT_EQ(At(*s, "d6"), F::PawnWhite);
    EXPECT_EQ(At(*s, "e5"), F::Empty);
    EXPECT_EQ(s->KilledBlacks, (FigureList{F::PawnBlack}));
    EXPECT_TRUE(s->justKilledAFigure);
}

TEST(BoardState, HandMadeDiagonalStepsTakeOnlyAnEnemyBeside) {
    // Moves replayed without legality tests (a damaged saved game): a pawn's diagonal step onto an
    // empty square takes whatever enemy stands beside it, and nothing else.
    struct Case {
        const char* fen;
        const char* move;
        const char* beside;
        Figure besideAfter;
        FigureList killedWhites;
        FigureList killedBlacks;
    };
    // The beside square shares the target's file and the origin's rank. It may be empty, hold a
    // friend that stays, or hold an enemy of any kind that is taken, as the knight and the bishop
    // show. The FENs name no en passant square, so the result comes from the board alone.
    for (const Case& c : {
             Case{"4k3/8/8/4P3/8/8/8/4K3 w - - 0 1", "e5 d6", "d5", F::Empty, {}, {}},
             Case{"4k3/8/8/3NP3/8/8/8/4K3 w - - 0 1", "e5 d6", "d5", F::HorseWhite, {}, {}},
             Case{"4k3/8/8/3nP3/8/8/8/4K3 w - - 0 1", "e5 d6", "d5", F::Empty, {}, {F::HorseBlack}},
             Case{"4k3/8/8/8/3pp3/8/8/4K3 b - - 0 1", "d4 e3", "e4", F::PawnBlack, {}, {}},
             Case{"4k3/8/8/8/3pB3/8/8/4K3 b - - 0 1", "d4 e3", "e4", F::Empty, {F::BishopWhite}, {}},
         }) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.move);
        const BoardState s(*Fen::Load(c.fen), c.move, Mode::IgnoreLegalityAndPossibleMoves);
        EXPECT_EQ(At(s, c.beside), c.besideAfter);
        EXPECT_EQ(s.KilledWhites, c.killedWhites);
        EXPECT_EQ(s.KilledBlacks, c.killedBlacks);
        // The flag has to agree with the lists in both directions: set when something was taken,
        // clear when nothing was.
        EXPECT_EQ(s.justKilledAFigure, !(c.killedWhites.empty() && c.killedBlacks.empty()));
    }
}

TEST(BoardState, PawnsReachingTheLastRankBecomeQueensOfTheirColour) {
    const auto white = Fen::Load("1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    const BoardState push(*white, "a7 a8");
    EXPECT_EQ(At(push, "a8"), F::QueenWhite);
    EXPECT_TRUE(push.justAscendedPawn);
    EXPECT_FALSE(push.justKilledAFigure);

    // The target is occupied by an enemy, so one move both captures and promotes, and the list
    // receives the knight that stood on b8.
    const BoardState capture(*white, "a7 b8");
    EXPECT_EQ(At(capture, "b8"), F::QueenWhite);
    EXPECT_EQ(capture.KilledBlacks, (FigureList{F::HorseBlack}));
    EXPECT_TRUE(capture.justAscendedPawn && capture.justKilledAFigure);
    EXPECT_TRUE(capture.isCheck); // the new queen sees e8 along the rank

    const BoardState black(*Fen::Load("4k3/8/8/8/8/8/p7/4K3 b - - 0 1"), "a2 a1");
    EXPECT_EQ(At(black, "a1"), F::QueenBlack);
    // b1, c1 and d1 are empty, so the new queen on a1 attacks the king on e1. Check therefore has
    // to be computed after the pawn has been replaced.
    EXPECT_TRUE(black.isCheck);
}

TEST(BoardState, CastlingMovesTheRookAndRemembersTheSide) {
    struct Case {
        const char* fen;
        const char* move;
        const char* king;
        const char* rookFrom;
        const char* rookTo;
        // Pointers to members let one loop body read a different pair of flags for each castling.
        bool BoardState::*rookFlag;
        bool BoardState::*kingFlag;
    };
    const char* fen = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    const char* blackFen = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1";
    for (const Case c : {
             Case{fen, "e1 g1", "g1", "h1", "f1", &BoardState::whiteRookRightHasMoved,
                  &BoardState::whiteKingHasMoved},
             Case{fen, "e1 c1", "c1", "a1", "d1", &BoardState::whiteRookLeftHasMoved,
                  &BoardState::whiteKingHasMoved},
             Case{blackFen, "e8 g8", "g8", "h8", "f8", &BoardState::blackRookRightHasMoved,
                  &BoardState::blackKingHasMoved},
             Case{blackFen, "e8 c8", "c8", "a8", "d8", &BoardState::blackRookLeftHasMoved,
                  &BoardState::blackKingHasMoved},
         }) {
        SCOPED_TRACE(c.move);
        const BoardState s(*Fen::Load(c.fen), c.move);
        // The second character of the move is the rank of departure, 1 for White and 8 for Black.
        const bool white = c.move[1] == '1';
        EXPECT_EQ(At(s, c.king), white ? F::KingWhite : F::KingBlack);
        EXPECT_EQ(At(s, c.rookTo), white ? F::CastleWhite : F::CastleBlack);
        EXPECT_EQ(At(s, c.rookFrom), F::Empty);
        EXPECT_TRUE(s.justCastled);
        EXPECT_TRUE(s.*c.rookFlag);
        EXPECT_TRUE(s.*c.kingFlag);
        // Each bool adds 0 or 1, so a sum of 1 shows that the rook that castled is flagged and the
        // other three are not.
        const int rookFlagsSet = s.whiteRookLeftHasMoved + s.whiteRookRightHasMoved +
                                 s.blackRookLeftHasMoved + s.blackRookRightHasMoved;
        EXPECT_EQ(rookFlagsSet, 1);
    }
}

TEST(BoardState, OnlyCastlingSetsRookFlags) {
    const auto start = Fen::Load("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    const BoardState kingStep(*start, "e1 f1");
    EXPECT_TRUE(kingStep.whiteKingHasMoved);
    EXPECT_FALSE(kingStep.justCastled || kingStep.whiteRookLeftHasMoved || kingStep.whiteRookRightHasMoved);

    const auto rookTrip = Play(start, {"h1 h2", "a8 b8", "h2 h1"});
    // The rook left h1 and came back, yet its flag is clear. Do not read these flags as a record
    // of rook moves.
    EXPECT_FALSE(rookTrip->whiteRookRightHasMoved);
    EXPECT_FALSE(rookTrip->whiteKingHasMoved);
    const auto rookTaken = Play(start, {"a1 a8"});
    // A rook captured on its corner leaves the flag clear too, so a clear flag does not prove that
    // a rook still stands there.
    EXPECT_FALSE(rookTaken->blackRookLeftHasMoved);
    EXPECT_FALSE(rookTaken->whiteRookLeftHasMoved);
}

TEST(BoardState, BareKingsHaveNoMovesAndDraw) {
    // Value-initialised tiles are all zero, which is Empty, so only the figures set below stand on
    // the board.
    Tiles tiles{};
    tiles[0][4] = F::KingWhite;
    tiles[7][4] = F::KingBlack;
    const BoardState bare(tiles);
    EXPECT_EQ(bare.PossibleMoves(), nullptr); // the bare-board constructor consults no rule
    // The kings do have free squares around them. The list is empty because the position is drawn,
    // so an empty list alone must not count as checkmate.
    EXPECT_TRUE(bare.InitPossibleMoves().empty());
    EXPECT_TRUE(bare.IsDraw());
    EXPECT_FALSE(bare.IsCheckmate());
    EXPECT_TRUE(bare.IsOver());

    tiles[1][0] = F::PawnWhite;
    const BoardState withPawn(tiles);
    // With the pawn on a2 the draw is gone and the same king gets its steps to d1, f1, d2, e2 and
    // f2.
    EXPECT_EQ(Testing::MovesFrom(withPawn, "e1").size(), 5u);
    EXPECT_FALSE(withPawn.IsOver());

    // Capturing the last other figure leaves a draw at once.
    const BoardState lastCapture(*Fen::Load("4k3/8/8/8/8/8/3q4/4K3 w - - 0 1"), "e1 d2");
    EXPECT_TRUE(lastCapture.IsDraw());
}

TEST(BoardState, FoolsMateIsCheckmate) {
    const auto s = Play(InitialState(), {"f2 f3", "e7 e5", "g2 g4", "d8 h4"});
    EXPECT_TRUE(s->isCheck);
    // The pointer is null until the moves are listed, so it is asserted before it is followed.
    ASSERT_NE(s->PossibleMoves(), nullptr);
    EXPECT_TRUE(s->PossibleMoves()->empty());
    EXPECT_TRUE(s->IsCheckmate());
    EXPECT_TRUE(s->IsOver());
    // A mate and a draw can both come with an empty move list; the two answers must still exclude
    // each other.
    EXPECT_FALSE(s->IsDraw());

    // Asked before the moves are listed, the position lists them rather than reading nothing.
    const auto beforeMate = Play(InitialState(), {"f2 f3", "e7 e5", "g2 g4"});
    const BoardState unlisted(*beforeMate, "d8 h4", Mode::IgnorePossibleMoves);
    EXPECT_EQ(unlisted.PossibleMoves(), nullptr);
    EXPECT_TRUE(unlisted.IsCheckmate());
    // Asking for checkmate filled the list of a const object, so a query that looks read-only can
    // change what PossibleMoves returns.
    EXPECT_NE(unlisted.PossibleMoves(), nullptr);
}

TEST(BoardState, ModesDecideWhatIsComputed) {
    const auto pinned = Fen::Load("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1");
    struct Case {
        const char* move;
        Mode mode;
        bool legal;
        bool listed;
    };
    // The bishop on e2 shields its king from the rook on e7, so e2 d3 is illegal. An illegal move
    // gets no list even in Full mode. When legality is skipped IsLegal stays true, which then
    // means untested rather than legal. A value outside the enum, such as 7, behaves like Full.
    for (const Case c :
         {Case{"e2 d3", Mode::Full, false, false}, Case{"e2 d3", Mode::IgnorePossibleMoves, false, false},
          Case{"e2 d3", Mode::IgnoreLegalityAndPossibleMoves, true, false},
          Case{"e1 d1", Mode::Full, true, true}, Case{"e1 d1", Mode::IgnorePossibleMoves, true, false},
          Case{"e1 d1", static_cast<Mode>(7), true, true}}) {
        SCOPED_TRACE(std::string(c.move) + " mode " + std::to_string(static_cast<int>(c.mode)));
        const BoardState s(*pinned, c.move, c.mode);
        EXPECT_EQ(s.IsLegal, c.legal);
        EXPECT_EQ(s.PossibleMoves() != nullptr, c.listed);
    }
    // Check is computed in every mode.
    const BoardState check(*Fen::Load("4k3/8/8/8/8/8/8/3QK3 w - - 0 1"), "d1 d8",
                           Mode::IgnoreLegalityAndPossibleMoves);
    EXPECT_TRUE(check.isCheck);
}

TEST(BoardState, PossibleMovesAreListedOnceAndShared) {
    const BoardState s(*InitialState(), "d2 d4", Mode::IgnorePossibleMoves);
    EXPECT_EQ(s.PossibleMoves(), nullptr);
    const BoardStateList& first = s.InitPossibleMoves();
    const BoardStateList& second = s.InitPossibleMoves();
    // The addresses are compared, not the contents: a list built anew with equal moves would fail.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(s.PossibleMoves(), &first);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), second.front());
    // If each successor listed its own moves on construction, one request would recurse through
    // the whole game tree.
    EXPECT_EQ(first.front()->PossibleMoves(), nullptr); // successors wait until someone asks
}

TEST(BoardState, SuccessorsOutliveTheirParentAndNeverPointBack) {
    auto parent = std::make_shared<const BoardState>(*InitialState(), "e2 e4", Mode::Full);
    // The pointer is copied out while the parent is alive, and this copy alone keeps the successor
    // after the reset.
    const BoardStatePtr child = parent->PossibleMoves()->back();
    // The parent owns its successors through the list. A successor that owned its parent in turn
    // would form a cycle of shared pointers that is never freed, and the count here would be above
    // 1.
    EXPECT_EQ(parent.use_count(), 1);
    parent.reset();
    EXPECT_EQ(child->lastMove, "h7 h5");
    EXPECT_EQ(At(*child, "e4"), F::PawnWhite);
}

TEST(BoardState, CapturedListsKeepEveryFigureInOrder) {
    // More captures of one colour than a game from the initial position can make.
    FigureList list;
    std::vector<Figure> expected;
    for (int i = 0; i < 20; ++i) {
        // The codes run from 7 to 11 and start again, pawn to queen of Black: i = 4 gives 11 and i
        // = 5 gives 7. The black king, 12, is never used.
        const Figure f = static_cast<Figure>(7 + i % 5);
        list.push_back(f);
        expected.push_back(f);
    }
    const FigureList copy = list;
    // Going through the iterators of the copy checks the order and the content of all 20 entries,
    // not just the size.
    EXPECT_EQ(std::vector<Figure>(copy.begin(), copy.end()), expected);
    EXPECT_EQ(copy.size(), 20u);
    EXPECT_EQ(copy.back(), expected.back());
    EXPECT_TRUE(copy == list);
    EXPECT_FALSE(copy == (FigureList{F::PawnBlack}));
}

TEST(BoardState, MalformedMovesAreRefusedWithTheReason) {
    const auto start = InitialState();
    const auto& before = start->GetTiles();
    struct Case {
        // A std::string keeps its length, so the case with a zero byte in the middle arrives with
        // all five characters; a char pointer would end after e2.
        std::string move;
        const char* reason;
    };
    const std::string shape = "expected two square names separated by one space";
    // On e2 e2 the target also holds a figure of the mover's colour, yet the repeated square is
    // the reason expected. In e8 d8 the mover is Black although White has the turn: the colour
    // comes from the figure on the first square.
    for (const Case& c :
         {Case{"e2e4", shape.c_str()}, Case{"e2  e4", shape.c_str()}, Case{" e2 e4", shape.c_str()},
          Case{"e2 e4 ", shape.c_str()}, Case{"e2 e4 e5", shape.c_str()}, Case{"E2 E4", shape.c_str()},
          Case{"e9 e4", shape.c_str()}, Case{"i2 e4", shape.c_str()}, Case{"", shape.c_str()},
          Case{"e2-e4", shape.c_str()}, Case{std::string("e2\0e4", 5), shape.c_str()},
          Case{"e3 e4", "no figure on e3"}, Case{"e2 e2", "the same square"},
          Case{"a1 b1", "b1 holds a figure of the mover's colour"},
          Case{"e8 d8", "d8 holds a figure of the mover's colour"}}) {
        SCOPED_TRACE(c.move);
        try {
            const BoardState s(*start, c.move);
            ADD_FAILURE() << "accepted";
        } catch (const MoveError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("bad move \""), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
    EXPECT_TRUE(start->GetTiles() == before);
    const std::string longMove(5000, 'x');
    try {
        const BoardState s(*start, longMove);
        ADD_FAILURE() << "accepted";
    } catch (const MoveError& e) {
        // The move has 5000 characters, so a message below 200 can hold only a piece of it.
        EXPECT_LT(std::string(e.what()).size(), 200u); // quoted in part, not whole
    }
}

TEST(BoardState, ACastlingNoRuleAllowsIsRefusedRatherThanConjuringARook) {
    // Replayed without legality tests, as a damaged saved game would be.
    struct Case {
        const char* fen;
        const char* move;
        const char* reason;
    };
    // A king step two files wide is taken as castling, whatever its ranks, which is why e4 g4 and
    // e1 c2 are refused as castlings that do not run along the rank from e1. The corner must hold
    // a rook of the king's colour, not just any figure, and d1 must be empty because the rook
    // lands there.
    for (const Case& c : {
             Case{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1 g1", "castling needs the CastleWhite on h1"},
             Case{"4k3/8/8/8/8/8/8/4K2n w - - 0 1", "e1 g1", "castling needs the CastleWhite on h1"},
             Case{"4k3/8/8/8/8/8/8/R2nK3 w Q - 0 1", "e1 c1", "castling needs d1 empty"},
             Case{"4k3/8/8/8/4K3/8/8/7R w - - 0 1", "e4 g4", "along its rank from e1"},
             Case{"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1 c2", "along its rank from e1"},
             Case{"4k2b/8/8/8/8/8/8/4K3 b - - 0 1", "e8 g8", "castling needs the CastleBlack on h8"},
         }) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.move);
        const auto start = Fen::Load(c.fen);
        try {
            const BoardState s(*start, c.move, Mode::IgnoreLegalityAndPossibleMoves);
            ADD_FAILURE() << "accepted";
        } catch (const MoveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // With its rook on the corner a replayed castling goes through, whatever the memory says.
    const BoardState replayed(*Fen::Load("r3k3/8/8/8/8/8/8/4K3 b - - 0 1"), "e8 c8",
                              Mode::IgnoreLegalityAndPossibleMoves);
    // The FEN grants no castling right, yet the rook on a8 is enough in this mode and is moved to
    // d8.
    EXPECT_EQ(At(replayed, "d8"), F::CastleBlack);
    EXPECT_TRUE(replayed.justCastled);
}

TEST(BoardState, ASquareValueBeyondAnyFigureIsRefused) {
    Tiles tiles = initialTiles;
    // Index [3][2] means y = 3 and x = 2, the square c4 that the message has to name. The array is
    // a copy, so the shared starting tiles stay intact.
    tiles[3][2] = static_cast<Figure>(300);
    try {
        const BoardState s(tiles);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        // The message must quote 300 itself. Narrowed to one byte the value would read 44, so the
        // test needs the full number to survive until it is reported.
        EXPECT_NE(std::string(e.what()).find("figure value 300 on c4"), std::string::npos) << e.what();
    }
}

TEST(BoardState, ASetupGivesItsTurnFlagsAndTestsCheck) {
    // Parse gives a setup that can still be edited, unlike the finished state from Load, so the
    // cases below differ from this one in single fields.
    BoardSetup setup = Fen::Parse("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1");
    const BoardState white(setup);
    EXPECT_TRUE(white.isCheck);
    EXPECT_TRUE(white.IsLegal);
    // With White to move and no last move given, neither side counts as having moved, as in the
    // starting position.
    EXPECT_FALSE(white.lastMoveByWhite || white.lastMoveByBlack);

    setup.whiteTurnNext = false; // Black to move while White stands in check: White cannot have just moved
    const BoardState black(setup);
    EXPECT_FALSE(black.IsLegal);
    // With Black to move, White is taken to have moved last even though no move is recorded.
    EXPECT_TRUE(black.lastMoveByWhite);
    // A position found illegal is left without a move list, as with the illegal moves in
    // ModesDecideWhatIsComputed.
    EXPECT_EQ(black.PossibleMoves(), nullptr);

    setup.lastMove = "e2 e4"; // e4 is empty: no figure of the side that moved stands there
    // The braces matter: BoardState(setup) as a statement would declare a new variable named setup
    // instead of building a state from this one.
    EXPECT_THROW(BoardState{setup}, MoveError);
}

} // namespace
} // namespace Chess
