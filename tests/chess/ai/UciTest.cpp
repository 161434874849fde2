/*
 * Drives the chess-cli program through its UCI protocol from outside and checks the moves it
 * answers with the chess rules linked into the test itself. The first test feeds one fixed script
 * and compares the output by line index, so a reply that is missing or printed twice shifts the
 * later checks. The last test keeps two engine processes open and relays each answer to the other
 * while it tracks the same game in a BoardState. Successor translates between the two move
 * notations for both.
 */
#include <gtest/gtest.h>

#include "../support/CliRun.h"
#include "../support/UciEngine.h"

#include "chess/InitialPosition.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Chess::CliTesting::CliPath;
using Chess::CliTesting::Lines;
using Chess::CliTesting::UciEngine;

// The process id keeps tests that run in parallel processes out of each other's directory.
fs::path ScratchDir() {
    return fs::path(testing::TempDir()) / ("uci-test-" + std::to_string(getpid()));
}

// Our successor for a UCI move, or nullptr when the move is not legal in state.
Chess::BoardStatePtr Successor(const Chess::BoardState& state, const std::string& uci) {
    // Shorter text cannot hold two squares, and substr throws when asked to start past the end.
    if (uci.size() < 4) return nullptr;
    // Only four characters count: b7b8q becomes "b7 b8", so a promotion letter is ignored here.
    // The null move 0000 becomes "00 00", matches no successor and ends in nullptr.
    const std::string ours = uci.substr(0, 2) + " " + uci.substr(2, 2);
    for (const auto& next : state.InitPossibleMoves())
        if (*next->lastMove == ours) return next;
    return nullptr;
}

class Uci : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(CliPath())) << CliPath() << " is missing: build chess-cli";
    }
    // remove_all accepts a path that does not exist, so a test that never creates the directory
    // can end here too.
    void TearDown() override { fs::remove_all(ScratchDir()); }
};

TEST_F(Uci, AScriptedSessionAnswersEachCommandAndRefusesBadOnesWhole) {
    const std::string script =
        "uci\n"
        "isready\n"
        "setoption name Level value 4\n"
        "ucinewgame\n"
        "position startpos moves e2e4 e7e5\n"
        "position startpos moves e2e4 e7e5 g1g3\n" // illegal: the last position stays
        "go wtime 1000 btime 1000\n"
        "position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 moves b7b8n\n" // underpromotion
        "position fen 4k3/8/8/8/8/8/8/R3K2R w - - 0 1 moves e1g1\n"  // no castling right
        "position startpos moves e2\n"
        "position fen nonsense\n"
        "position sideways\n"
        "setoption name Level value 0\n"
        "setoption name Hash value 16\n"
        "frobnicate\n"
        "go movetime 50\n"
        "stop\n"
        "position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 moves b7b8q\n"
        "go\n"
        "quit\n"
        "isready\n"; // after quit: never read
    const auto r = Chess::CliTesting::RunCliIn(ScratchDir(), {"uci", "--seed", "7"}, &script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    // An index past the output yields a text that no check expects, so a missing line fails its
    // comparison instead of reading outside the vector.
    const auto at = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string("<none>"); };
    EXPECT_EQ(at(0), "id name chess3d");
    EXPECT_EQ(at(2), "option name Level type spin default 8 min 1 max 8");
    EXPECT_EQ(at(3), "uciok");
    EXPECT_EQ(at(4), "readyok");
    EXPECT_EQ(at(5), "info string illegal move \"g1g3\" in this position; position kept");
    // rfind from position 0 can match only at the start of the line, which makes it a prefix test.
    EXPECT_EQ(at(6).rfind("info depth 2 score cp ", 0), 0u) << at(6);
    EXPECT_NE(at(6).find(" nodes "), std::string::npos);
    // The answer is a move for Black after 1. e4 e5 2. ...: the refused command changed nothing.
    const auto afterE4E5 = Successor(*Successor(*Chess::InitialState(), "e2e4"), "e7e5");
    // This has to stop the test: substr(9) cuts off "bestmove " and throws on a line shorter than
    // that.
    ASSERT_EQ(at(7).rfind("bestmove ", 0), 0u);
    EXPECT_NE(Successor(*afterE4E5, at(7).substr(9)), nullptr) << at(7);
    EXPECT_EQ(at(8), "info string move \"b7b8n\": a pawn is always promoted to a queen here; position kept");
    EXPECT_EQ(at(9), "info string illegal move \"e1g1\" in this position; position kept");
    EXPECT_EQ(at(10), "info string malformed move \"e2\"; position kept");
    EXPECT_EQ(at(11).rfind("info string bad FEN", 0), 0u) << at(11);
    EXPECT_EQ(at(12).rfind("info string position needs startpos or fen", 0), 0u) << at(12);
    EXPECT_EQ(at(13), "info string Level must be a whole number from 1 to 8, not 0");
    EXPECT_EQ(at(14).rfind("info string unknown option", 0), 0u) << at(14);
    EXPECT_EQ(at(15), "info string unknown command frobnicate");
    EXPECT_EQ(at(17).rfind("bestmove ", 0), 0u);
    // Five refused position commands lie between the two searches, two of them with a readable FEN
    // before the bad move. Had such a FEN been adopted without its move, White would be to move
    // and the answer could not be one of Black's replies to e4 e5.
    EXPECT_NE(Successor(*afterE4E5, at(17).substr(9)), nullptr) << at(17);
    // After b8=Q the only legal king moves are left to Black, and the answer is one of them.
    EXPECT_EQ(at(19).rfind("bestmove e8", 0), 0u) << at(19);
    // Twenty lines leave no room for output from stop or from the isready after quit.
    EXPECT_EQ(lines.size(), 20u) << r.out;
}

TEST_F(Uci, StrayArgumentsAreRefused) {
    const auto r = Chess::CliTesting::RunCliIn(ScratchDir(), {"uci", "now"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("uci takes no arguments"), std::string::npos) << r.err;
}

// Two engines play a whole game through the protocol, each answer checked against our rules.
TEST_F(Uci, TwoEnginesPlayEachOtherToTheEnd) {
    UciEngine white({"--seed", "11"}), black({"--seed", "12"});
    for (UciEngine* e : {&white, &black}) {
        e->Send("uci");
        ASSERT_EQ(e->ReadUntil("uciok").back(), "uciok");
    }
    // Without these both sides would play at the advertised default of 8. The mate expected at the
    // end rests on the gap between the levels.
    white.Send("setoption name Level value 4");
    black.Send("setoption name Level value 1");
    Chess::BoardStatePtr state = Chess::InitialState();
    std::string moves;
    int plies = 0;
    // The cap turns a game that never ends into a failed check below instead of an endless loop.
    for (; plies < 400; ++plies) {
        UciEngine& side = state->whiteTurnNext ? white : black;
        // Each command carries the whole game from the start. Every entry in moves brings its own
        // leading space, so after two plies the text reads "position startpos moves e2e4 e7e5".
        side.Send("position startpos" + (moves.empty() ? std::string() : " moves" + moves));
        side.Send("go");
        const std::string answer = side.ReadUntil("bestmove").back();
        ASSERT_EQ(answer.rfind("bestmove ", 0), 0u) << answer;
        const std::string move = answer.substr(9);
        // The finished position is still put to the engine, which has to answer with the null move
        // when nothing is left to play.
        if (state->InitPossibleMoves().empty()) {
            EXPECT_EQ(move, "0000");
            break;
        }
        const auto next = Successor(*state, move);
        ASSERT_NE(next, nullptr) << "illegal " << move << " after" << moves;
        state = next;
        // The engine's own spelling is passed on, promotion letter included, so the opponent must
        // be able to read it.
        moves += " " + move;
    }
    EXPECT_TRUE(state->InitPossibleMoves().empty()) << "no end after " << plies << " plies:" << moves;
    // A stalemate or two bare kings would leave the move list empty as well; only the check makes
    // it a mate.
    EXPECT_TRUE(state->isCheck) << "level 4 should mate level 1:" << moves;
    for (UciEngine* e : {&white, &black}) {
        e->Send("quit");
        EXPECT_EQ(e->Finish(), 0);
    }
}

} // namespace
