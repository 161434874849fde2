/*
 * Checks the two notations built on the move lists: short algebraic notation for single moves and
 * PGN for whole games. The rules name a move by its two squares, such as "e2 e4", so writing needs
 * the position to find piece letters, captures and check marks, and reading searches the legal
 * moves for the one that fits. Helpers set up a position from a FEN or the initial board, and Play
 * brings it to the move under test. Reading has to accept looser text than writing produces, but
 * must refuse what fits no move or several.
 */
#include "TestPositions.h"

#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/MoveError.h"
#include "chess/notation/Pgn.h"
#include "chess/notation/San.h"

#include <gtest/gtest.h>

namespace Chess {
namespace {

using Testing::Play;

BoardStatePtr Start(const char* fen) {
    return fen ? Fen::Load(fen) : InitialState();
}

// Returns the state's own list entry for the move, or null when the move is not legal, which
// callers have to check before using it.
BoardStatePtr Successor(const BoardState& state, const std::string& move) {
    for (const auto& next : state.InitPossibleMoves())
        if (*next->lastMove == move) return next;
    return nullptr;
}

// The moves in before are played from fen first; move and san then describe the same next move in
// both notations.
struct SanCase {
    const char* what;
    const char* fen; // nullptr: the initial position
    std::vector<std::string> before;
    std::string move;
    std::string san;
};

const std::vector<SanCase>& SanCases() {
    // Knights on b1 and f1 both reach d2 and differ by file, giving Nbd2. Rooks on a1 and a5 share
    // the file, so the rank decides: R1a3. Of the queens that reach b2, a3 shares the file of a1
    // and c1 its rank, so the full square is needed: Qa1b2. A promotion's plain move is just "b7
    // b8"; the "=Q" appears only in the notation.
    static const std::vector<SanCase> cases = {
        {"pawn step", nullptr, {}, "e2 e4", "e4"},
        {"knight", nullptr, {}, "g1 f3", "Nf3"},
        {"pawn capture", nullptr, {"e2 e4", "d7 d5"}, "e4 d5", "exd5"},
        {"en passant", "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1", {}, "e5 f6", "exf6"},
        {"check", nullptr, {"e2 e4", "d7 d6"}, "f1 b5", "Bb5+"},
        {"mate", nullptr, {"f2 f3", "e7 e5", "g2 g4"}, "d8 h4", "Qh4#"},
        {"short castling", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}, "e1 g1", "O-O"},
        {"long castling", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", {}, "e8 c8", "O-O-O"},
        {"promotion with check", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", {}, "b7 b8", "b8=Q+"},
        {"capturing promotion with mate",
         "1r2k3/P7/8/8/8/8/8/R3K3 w - - 0 1",
         {"e1 d1", "e8 f7"},
         "a7 b8",
         "axb8=Q"},
        {"knights told apart by file", "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", {}, "b1 d2", "Nbd2"},
        {"rooks told apart by rank", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", {}, "a1 a3", "R1a3"},
        {"queens told apart by both", "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", {}, "a1 b2", "Qa1b2"},
        {"a pinned rival needs no telling apart",
         "4k3/8/8/8/8/8/4r3/1N2KN2 w - - 0 1",
         {"e1 d1", "e2 f2"},
         "b1 d2",
         "Nbd2"},
        {"rook mates on the back rank", "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", {}, "a1 a8", "Ra8#"},
    };
    return cases;
}

TEST(San, WritesEachKindOfMoveAndReadsItBack) {
    for (const SanCase& c : SanCases()) {
        SCOPED_TRACE(c.what);
        const BoardStatePtr state = Play(Start(c.fen), c.before);
        const BoardStatePtr next = Successor(*state, c.move);
        ASSERT_NE(next, nullptr) << c.move;
        EXPECT_EQ(San::Of(*state, *next), c.san);
        // This compares pointers, not positions: Resolve must return the very entry of the state's
        // list that Successor found.
        EXPECT_EQ(San::Resolve(*state, c.san), next);
    }
}

TEST(San, ReadsWhatPlayersWriteBesidesTheStrictForm) {
    struct Case {
        const char* fen;
        std::vector<std::string> before;
        std::string written;
        std::string move;
    };
    // Castling may be written with zeros, and the promotion sign, the queen letter and the capture
    // sign may be missing. A start square that is not needed is accepted, and so is a check mark
    // on a move that gives no check, as with "e4+".
    for (const Case& c : std::vector<Case>{
             {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}, "0-0", "e1 g1"},
             {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}, "0-0-0", "e1 c1"},
             {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", {}, "b8Q", "b7 b8"},
             {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", {}, "b8", "b7 b8"},
             {nullptr, {"e2 e4", "d7 d5"}, "ed5", "e4 d5"},
             {nullptr, {}, "Ng1f3!?", "g1 f3"},
             {nullptr, {}, "e4+", "e2 e4"},
             {nullptr, {}, "Pe4", "e2 e4"},
         }) {
        SCOPED_TRACE(c.written);
        const BoardStatePtr state = Play(Start(c.fen), c.before);
        EXPECT_EQ(*San::Resolve(*state, c.written)->lastMove, c.move);
    }
}

TEST(San, RefusesWhatNamesNoSingleMove) {
    struct Case {
        const char* fen;
        std::string written;
        std::string why;
    };
    // Either knight can go to d2, so a bare "Nd2" is ambiguous. A move that is readable but not
    // legal gets another message than text that cannot be read, so the reason is compared as well.
    for (const Case& c : std::vector<Case>{
             {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", "more than one"},
             {nullptr, "Ke2", "no such legal move"},
             {nullptr, "e5", "no such legal move"},
             {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b8=N", "queen"},
             {nullptr, "e4=Q", "only a pawn on the last rank"},
             {nullptr, "", "no target square"},
             {nullptr, "Nz3", "no target square"},
             {nullptr, "Ng1g1f3", "cannot read"},
         }) {
        SCOPED_TRACE(c.written);
        try {
            San::Resolve(*Start(c.fen), c.written);
            ADD_FAILURE() << "accepted";
        } catch (const MoveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
}

// Seven half-moves, ending with White's mate on the fourth move; the writing, result and reading
// tests share them.
const std::vector<std::string> scholarsMate = {"e2 e4", "e7 e5", "f1 c4", "b8 c6", "d1 h5", "g8 f6", "h5 f7"};

Pgn::Header Header() {
    Pgn::Header h;
    h.date = "2026.12.24";
    h.white = "Player";
    h.black = "Level 3 bot";
    return h;
}

TEST(Pgn, WritesTheSevenTagRosterAndTheMovetext) {
    // The header sets only the date and the two names. The result is not passed in: it follows
    // from the mate on the board and must appear in both the tag and the end of the movetext.
    EXPECT_EQ(Pgn::Write(Header(), InitialState(), scholarsMate),
              "[Event \"chess3d\"]\n"
              "[Site \"?\"]\n"
              "[Date \"2026.12.24\"]\n"
              "[Round \"-\"]\n"
              "[White \"Player\"]\n"
              "[Black \"Level 3 bot\"]\n"
              "[Result \"1-0\"]\n"
              "\n"
              "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0\n");
}

TEST(Pgn, ResultComesFromTheFinalPosition) {
    struct Case {
        const char* fen;
        std::vector<std::string> moves;
        std::string result;
    };
    // In the fourth case Black would be stalemated if it were his turn, but the queen moves to f6
    // and lets the king out to g8, so the game goes on. In the fifth the queen arrives on f7 and
    // the stalemate is real. In the last the king takes the queen and only the kings are left.
    for (const Case& c : std::vector<Case>{
             {nullptr, scholarsMate, "1-0"},
             {nullptr, {"f2 f3", "e7 e5", "g2 g4", "d8 h4"}, "0-1"},
             {nullptr, {"e2 e4"}, "*"},
             {"7k/5Q2/6K1/8/8/8/8/8 w - - 0 1", {"f7 f6"}, "*"},
             {"7k/8/6K1/8/8/8/5Q2/8 w - - 0 1", {"f2 f7"}, "1/2-1/2"},
             {"k7/8/8/8/8/8/1q6/K7 w - - 0 1", {"a1 b2"}, "1/2-1/2"},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.moves));
        EXPECT_EQ(Pgn::ResultOf(*Play(Start(c.fen), c.moves)), c.result);
    }
}

TEST(Pgn, AStartOtherThanTheInitialPositionIsWrittenWithItsFen) {
    const char* fen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
    const std::string text = Pgn::Write(Header(), Fen::Load(fen), {"e7 e5", "g1 f3"});
    EXPECT_NE(text.find("[SetUp \"1\"]\n[FEN \"" + std::string(fen) + "\"]\n"), std::string::npos) << text;
    // Black moves first here, so the number is followed by three dots, and White's answer opens
    // move 2.
    EXPECT_NE(text.find("\n1... e5 2. Nf3 *\n"), std::string::npos) << text;
    const auto games = Pgn::Read(text);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].fen, fen);
    EXPECT_EQ(games[0].moves, (std::vector<std::string>{"e7 e5", "g1 f3"}));
}

TEST(Pgn, LongGamesWrapBelowEightyColumnsAndReadBack) {
    // Knights out and back, eight times over: long enough to wrap several lines.
    std::vector<std::string> moves;
    for (int i = 0; i < 8; ++i)
        for (const char* m : {"g1 f3", "g8 f6", "f3 g1", "f6 g8"}) moves.push_back(m);
    const std::string text = Pgn::Write(Header(), InitialState(), moves);
    std::size_t lines = 0;
    // Each pass measures one row up to its newline, leaving the newline out of the length.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1, ++lines)
        EXPECT_LT(end - start, 80u) << text.substr(start, end - start);
    // Seven tags and the blank line make 8 rows, so more than 10 means that the moves fill at
    // least three.
    EXPECT_GT(lines, 10u);
    EXPECT_EQ(Pgn::Read(text).at(0).moves, moves);
}

TEST(Pgn, ReadsGamesSkippingCommentsVariationsAndAnnotations) {
    // The text packs in an escaped quote, a nested variation, a numeric annotation, a line
    // comment, a move number without a space and question marks. None of it may change the moves,
    // which must equal the plain game. The second game starts at the next tag.
    const std::string text = "[Event \"Club \\\"night\\\"\"]\n"
                             "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n"
                             "1. e4 {best by test} e5 2. Bc4 (2. Nf3 Nc6 (2... d6) 3. Bb5) Nc6 $1\n"
                             "; a line comment\n"
                             "3.Qh5 Nf6?? 4. Qxf7# 1-0\n"
                             "\n"
                             "[Event \"second\"]\n\n1. d4 d5 *\n";
    const auto games = Pgn::Read(text);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].Tag("Event"), "Club \"night\"");
    EXPECT_EQ(games[0].moves, scholarsMate);
    EXPECT_EQ(games[0].result, "1-0");
    EXPECT_EQ(games[1].moves, (std::vector<std::string>{"d2 d4", "d7 d5"}));
    EXPECT_EQ(games[1].result, "*");
}

TEST(Pgn, AnUnreadableGameIsNamedWithItsMove) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Moves are counted in half-moves: Ke3 is written under number 2 but is the third one played.
    // The players are named when the tags give them; otherwise the game's number has to do.
    for (const Case& c : std::vector<Case>{
             {"[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Ke3 *\n",
              "game 1 (A - B), move 3: bad move \"Ke3\""},
             {"1. e4 *\n\n1. d4 Nf9 *\n", "game 2, move 2"},
             {"1. e4 {open comment\n", "game 1: a comment is not closed"},
             {"1. e4 (1. d4 *\n", "game 1: a variation is not closed"},
             {"[FEN \"nonsense\"]\n1. e4 *\n", "game 1: bad FEN tag"},
             {"[White]\n1. e4 *\n", "game 1: cannot read the tag"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            Pgn::Read(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const PgnError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace Chess
