/*
 * Checks the translation between FEN text and a board state in both directions. Loading turns the
 * castling letters into has-moved flags and the en passant square into a remembered last move;
 * writing derives both fields again from that memory and the board. The tests therefore look at
 * the loaded fields, at the text written back, and at positions reached by real play, which must
 * match loaded ones. Records that break a rule must raise a FenError naming the field at fault.
 */
#include "TestPositions.h"

#include "chess/Fen.h"
#include "chess/FenError.h"
#include "chess/InitialPosition.h"

#include <gtest/gtest.h>

namespace Chess {
namespace {

using Testing::MovesFrom;
using Testing::Play;

TEST(Fen, WritesWhatItReads) {
    // Each record is already in the form that Write produces, including the closing 0 1, so the
    // text must come back character for character.
    for (const char* fen : {
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
             "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
             "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 1",
             "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1",
             "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
         }) {
        EXPECT_EQ(Fen::Write(*Fen::Load(fen)), fen);
    }
}

TEST(Fen, TheInitialRecordIsTheInitialPosition) {
    // The comparison runs on the states as well as on the text, because two states could write the
    // same record and still differ in what they remember.
    Testing::ExpectSameState(*Fen::Load(Fen::initial), *InitialState(), "initial");
    EXPECT_EQ(Fen::Write(*InitialState()), Fen::initial);
    // The clock fields may be left out.
    EXPECT_EQ(Fen::Write(*Fen::Load("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -")), Fen::initial);
}

TEST(Fen, CastlingFieldBecomesCastlingMemory) {
    struct Case {
        const char* fen;
        // The flags say what has moved, so they are the reverse of the castling letters: a missing
        // letter sets a flag. Left is the a-file rook and right the h-file rook, for both colours.
        bool whiteKing, whiteLeft, whiteRight, blackKing, blackLeft, blackRight;
    };
    // With "Qk" White keeps only the left rook's right, so the right one counts as moved, and for
    // Black it is the other way round. A king at home counts as moved only when both of its
    // letters are missing: "K" leaves the white king unmoved but sets all three black flags.
    for (const Case c : {
             Case{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", false, false, false, false, false, false},
             Case{"r3k2r/8/8/8/8/8/8/R3K2R w Qk - 0 1", false, false, true, false, true, false},
             Case{"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", true, true, true, true, true, true},
             Case{"r3k2r/8/8/8/8/8/8/R3K2R w K - 0 1", false, true, false, true, true, true},
             // A king away from its home square has moved, whatever the field says.
             Case{"r2k3r/8/8/8/8/8/8/R2K3R w KQkq - 0 1", true, false, false, true, false, false},
         }) {
        SCOPED_TRACE(c.fen);
        const auto s = Fen::Load(c.fen);
        EXPECT_EQ(s->whiteKingHasMoved, c.whiteKing);
        EXPECT_EQ(s->whiteRookLeftHasMoved, c.whiteLeft);
        EXPECT_EQ(s->whiteRookRightHasMoved, c.whiteRight);
        EXPECT_EQ(s->blackKingHasMoved, c.blackKing);
        EXPECT_EQ(s->blackRookLeftHasMoved, c.blackLeft);
        EXPECT_EQ(s->blackRookRightHasMoved, c.blackRight);
    }
    // Written back, castling needs the memory and a rook on its corner.
    EXPECT_EQ(Fen::Write(*Fen::Load("r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1")),
              "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1");
    // Both rook flags are clear here and the rooks stand on their corners, so the flag of the
    // displaced king alone has to keep the letters out.
    EXPECT_EQ(Fen::Write(*Fen::Load("r2k3r/8/8/8/8/8/8/R2K3R w KQkq - 0 1")),
              "r2k3r/8/8/8/8/8/8/R2K3R w - - 0 1");
}

TEST(Fen, EnPassantSquareBecomesTheDoubleStep) {
    // The field names the square that was passed over. From e3 with Black to move, Load works out
    // a white step from e2 to e4 and fills in the last move as if it had been played.
    const auto afterWhite = Fen::Load("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(afterWhite->lastMove, "e2 e4");
    EXPECT_EQ(afterWhite->lastMovedFrom, "e2");
    EXPECT_EQ(afterWhite->lastMovedTo, "e4");
    EXPECT_TRUE(afterWhite->lastMoveByWhite);
    EXPECT_TRUE(afterWhite->blackTurnNext);
    Testing::ExpectSameState(*afterWhite, *Play(InitialState(), {"e2 e4"}), "e2 e4");

    const auto afterBlack = Fen::Load("rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 1");
    EXPECT_EQ(afterBlack->lastMove, "d7 d5");
    EXPECT_TRUE(afterBlack->lastMoveByBlack);
    // The capture on d6 rests on the remembered last move alone. The next record has the same
    // board with "-" in the field, and there the pawn can only step to e6.
    EXPECT_EQ(MovesFrom(*afterBlack, "e5"), (std::vector<std::string>{"e5 d6", "e5 e6"}));
    const auto noSquare = Fen::Load("rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(MovesFrom(*noSquare, "e5"), (std::vector<std::string>{"e5 e6"}));

    // Only a pawn's double step is written as an en passant square.
    EXPECT_EQ(Fen::Write(*Play(InitialState(), {"g1 f3"})),
              "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 0 1");
    // The pawn reaches e4 in two single steps, so it stands where a double step would have put it,
    // yet no e3 may be written.
    EXPECT_EQ(Fen::Write(*Play(InitialState(), {"e2 e3", "a7 a6", "e3 e4"})),
              "rnbqkbnr/1ppppppp/p7/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
}

TEST(Fen, BadRecordsNameTheField) {
    struct Case {
        const char* fen;
        const char* error;
    };
    // The searched text names the field, and where it matters the square, rank or count. The empty
    // record fails on the number of fields before the board is looked at. An en passant square
    // needs more than a valid name: with Black to move it must lie on rank 3, have a white pawn in
    // front of it, and be empty together with the square behind it. The fullmove number starts at
    // 1, so 0 is refused. In the last record the rook on a1 attacks the king on e1 although White
    // has just moved, which no legal move could leave behind.
    for (const Case c : {
             Case{"", "expected 4 or 6 fields"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", "expected 4 or 6 fields"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0", "expected 4 or 6 fields"},
             Case{"rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "board field: 7 ranks"},
             Case{"4k3/8/8/8/8/8/8/8/4K3 w - - 0 1", "board field: more than 8 ranks"},
             Case{"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                  "board field: rank 7 has more"},
             Case{"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                  "board field: rank 7 has 7 files"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1",
                  "board field: rank 1 has 7 files"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",
                  "board field: unexpected character \"X\""},
             Case{"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                  "board field: unexpected character \"9\""},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w kq - 0 1",
                  "board field: White needs exactly one king, not 0"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w kq - 0 1",
                  "board field: White needs exactly one king, not 2"},
             Case{"rnbqkbnk/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ - 0 1",
                  "board field: Black needs exactly one king"},
             Case{"Pnbqkbnr/pppppppp/8/8/8/8/1PPPPPPP/RNBQKBNR w KQkq - 0 1", "board field: a pawn on a8"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
                  "side to move field: expected w or b"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR W KQkq - 0 1", "side to move field"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KKkq - 0 1", "castling field"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQx - 0 1", "castling field"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1",
                  "en passant field: expected - or a square"},
             Case{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e4 0 1",
                  "en passant field: e4 is not on rank 3"},
             Case{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq d3 0 1",
                  "en passant field: no white pawn on d4"},
             Case{"rnbqkbnr/pppppppp/8/8/4P3/4P3/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
                  "en passant field: e3 and e2 must be empty"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", "halfmove clock field"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1", "halfmove clock field"},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0", "fullmove number field"},
             Case{"4k3/8/8/8/8/8/8/r3K3 b - - 0 1", "White is not to move but is in check"},
         }) {
        SCOPED_TRACE(c.fen);
        try {
            (void)Fen::Load(c.fen);
            // Reached only when Load returns without throwing. The failure is not fatal, so the
            // remaining records are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const FenError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with("bad FEN \"")) << message;
            EXPECT_NE(message.find(c.error), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace Chess
