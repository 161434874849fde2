/*
 * Starts the built chess-cli program with argument lists and checks exit code, standard output and
 * standard error. RunCli does one run and returns its result; Lines cuts the output into rows for
 * tests that look at single ones. The tests hold the program to one contract: exit code 0 for a
 * request that was answered and 2 for input that was refused, with results on standard output and
 * remarks on standard error. The fixture stops a test early when the program has not been built.
 */
#include <gtest/gtest.h>

#include "../support/CliRun.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Chess::CliTesting::CliPath;
using Chess::CliTesting::Lines;
using Result = Chess::CliTesting::CliResult;

// Each run gets a fresh scratch folder, removed straight after.
Result RunCli(const std::vector<std::string>& args) {
    // The process id keeps test processes running side by side out of each other's folder. Within
    // one process the path repeats, so runs must follow one another and never overlap.
    const fs::path dir = fs::path(testing::TempDir()) / ("chess-cli-test-" + std::to_string(getpid()));
    Result r = Chess::CliTesting::RunCliIn(dir, args);
    fs::remove_all(dir);
    return r;
}

class Cli : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so a missing program gives
        // this message instead of a row of confusing mismatches.
        ASSERT_TRUE(fs::exists(CliPath())) << CliPath() << " is missing: build the chess-cli target";
    }
};

TEST_F(Cli, MovesListsTheLegalMovesInListOrder) {
    const Result initial = RunCli({"moves"});
    EXPECT_EQ(initial.exitCode, 0) << initial.err;
    const auto lines = Lines(initial.out);
    // There are 16 pawn moves and 4 knight moves. The order is not alphabetical: sorted, b1 a3
    // would come before b1 c3 and push it from index 2 to 3.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "a2 a3");
    EXPECT_EQ(lines[2], "b1 c3");
    EXPECT_EQ(lines.back(), "h2 h4");

    const Result played = RunCli({"moves", "e2 e4", "a7 a6", "e4 e5", "d7 d5"});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    // The e5 pawn may take on d6 only because d7 d5 was the last move. Searching for both rows at
    // once also pins the capture directly before the step.
    EXPECT_NE(played.out.find("e5 d6\ne5 e6\n"), std::string::npos) << played.out;

    // The rook has left a1, so only the short side may still castle, although the king has not
    // moved.
    const Result fromFen = RunCli({"moves", "--fen", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "a1 a2", "e8 e7"});
    EXPECT_EQ(fromFen.exitCode, 0) << fromFen.err;
    EXPECT_NE(fromFen.out.find("e1 g1"), std::string::npos);
    EXPECT_EQ(fromFen.out.find("e1 c1"), std::string::npos);
}

// A finished game has no moves to list; how it ended goes to standard error, so a script reading
// the list still finds it empty.
TEST_F(Cli, MovesSaysHowAFinishedGameEnded) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    for (const Case& c : {
             Case{{"moves", "f2 f3", "e7 e5", "g2 g4", "d8 h4"}, "checkmate: Black wins\n"},
             Case{{"moves", "--fen", "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"}, "checkmate: White wins\n"},
             Case{{"moves", "--fen", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}, "stalemate: draw\n"},
             Case{{"moves", "--fen", "8/8/8/8/8/5k2/8/5K2 w - - 0 1"}, "only the two kings: draw\n"},
             // The last figure taken leaves the two kings.
             Case{{"moves", "--fen", "8/8/8/8/8/k7/5q2/4K3 w - - 0 1", "e1 f2"},
                  "only the two kings: draw\n"},
             Case{{"moves", "--fen", "7k/8/6K1/8/8/8/8/1Q6 w - - 0 1"}, ""},
         }) {
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args.back();
        EXPECT_EQ(r.err, c.err) << c.args.back();
        // Exactly one of the two streams has text. An empty c.err marks a game still running, as
        // in the last case, which must list moves.
        EXPECT_EQ(r.out.empty(), !c.err.empty()) << c.args.back();
    }
}

TEST_F(Cli, PerftCountsOnBothRoads) {
    struct Case {
        std::vector<std::string> args;
        std::string lastLine;
    };
    // Depth 0 counts the position itself, hence 1. After e2 e4 the 20 replies lead to 600
    // positions at depth 2. Two bare kings are already a draw, so nothing is counted below them
    // although the kings could step. The last case also puts an option before the depth.
    for (const Case& c :
         {Case{{"perft", "3"}, "8902"}, Case{{"perft", "3", "--reference"}, "8902"},
          Case{{"perft", "0"}, "1"}, Case{{"perft", "2", "e2 e4"}, "600"},
          Case{{"perft", "2", "--fen", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"}, "0"},
          Case{{"perft", "--reference", "1", "--fen", "4k3/8/8/8/8/8/4p3/R3K2R w KQ - 0 1"}, "24"}}) {
        std::string name;
        for (const auto& a : c.args) name += a + " ";
        SCOPED_TRACE(name);
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const auto lines = Lines(r.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.lastLine);
    }
    // One row for each root move plus the total makes 20 + 1 = 21. At depth 2 each first move has
    // 20 replies, so the total is 20 * 20 = 400.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"perft", "2", "--divide"}, {"perft", "2", "--divide", "--reference"}}) {
        SCOPED_TRACE(args.back());
        const Result divide = RunCli(args);
        EXPECT_EQ(divide.exitCode, 0) << divide.err;
        const auto lines = Lines(divide.out);
        ASSERT_EQ(lines.size(), 21u);
        EXPECT_EQ(lines.front(), "a2 a3: 20");
        EXPECT_EQ(lines[19], "h2 h4: 20");
        EXPECT_EQ(lines.back(), "400");
    }
}

TEST_F(Cli, FenPrintsThePositionReached) {
    const Result r = RunCli({"fen", "e2 e4"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n");
    // Side to move and castling letters survive the round trip, but the clocks 3 and 17 do not:
    // they come back as 0 1.
    const Result same = RunCli({"fen", "--fen", "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 3 17"});
    EXPECT_EQ(same.out, "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1\n");
}

TEST_F(Cli, BadInputIsNamedAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Move numbers count the move arguments from 1, so the second e2 e4 is move 2 and fails
    // because e2 is empty by then. Depth 6 is below the general limit of 7 but above the 5 allowed
    // with --reference. The row of nines does not fit a signed 64-bit integer and must still get
    // the range message.
    for (const Case& c : {
             Case{{}, "usage: chess-cli"},
             Case{{"castle"}, "unknown command \"castle\""},
             Case{{"moves", "e2 e5"},
                  "illegal move \"e2 e5\" (move 1): the PawnWhite on e2 cannot move to e5"},
             Case{{"moves", "e2 e4", "e2 e4"}, "illegal move \"e2 e4\" (move 2): no figure on e2"},
             Case{{"moves", "e7 e5"}, "illegal move \"e7 e5\" (move 1): it is White's turn"},
             Case{{"moves", "--fen", "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2 d3"},
                  "leave the mover's king in check"},
             Case{{"moves", "f2 f3", "e7 e5", "g2 g4", "d8 h4", "a2 a3"}, "the game is over"},
             Case{{"moves", "e2e4"},
                  "bad move \"e2e4\" (move 1): expected two square names separated by one space"},
             Case{{"fen", "--fen", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1"},
                  "side to move field"},
             Case{{"fen", "--fen"}, "option --fen needs a value"},
             Case{{"moves", "--deep"}, "unknown option --deep"},
             Case{{"perft", "1", "--divide", "--divide"}, "option --divide given more than once"},
             Case{{"moves", "--fen", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "--fen",
                   "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
                  "option --fen given more than once"},
             Case{{"perft"}, "perft needs a DEPTH"},
             Case{{"perft", "-1"}, "bad depth \"-1\""},
             Case{{"perft", "three"}, "bad depth \"three\""},
             Case{{"perft", "2x"}, "bad depth \"2x\""},
             // Depths beyond what finishes while someone waits name the range.
             Case{{"perft", "32"}, "bad depth \"32\": expected a whole number from 0 to 7"},
             Case{{"perft", "8"}, "from 0 to 7"},
             Case{{"perft", "6", "--reference"}, "from 0 to 5 with --reference"},
             Case{{"perft", "99999999999999999999"}, "from 0 to 7"},
             Case{{"perft", "0", "--divide"}, "--divide needs a DEPTH of 1 or more"},
         }) {
        std::string name;
        for (const auto& a : c.args) name += a + " ";
        SCOPED_TRACE(name);
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        // A refused run leaves standard output empty, even when legal moves came before the bad
        // one.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// A count of a few seconds shows how far it has come on a terminal, wipes the line when done, and
// writes nothing of it when standard error is a file.
TEST_F(Cli, LongPerftShowsProgressOnlyOnATerminal) {
    const std::vector<std::string> args{"perft", "6", "e2 e4", "e7 e5"};
    const fs::path dir = fs::path(testing::TempDir()) / ("chess-cli-tty-" + std::to_string(getpid()));
    const Result watched = Chess::CliTesting::RunCliWithTerminalErr(dir, args);
    fs::remove_all(dir);
    EXPECT_EQ(watched.exitCode, 0);
    EXPECT_EQ(watched.out, "673070116\n");
    EXPECT_NE(watched.err.find("perft: root move "), std::string::npos) << watched.err;
    EXPECT_NE(watched.err.find(" of 29 ("), std::string::npos) << watched.err;
    // The carriage return goes back to the start of the row and the escape sequence erases from
    // there to its end.
    EXPECT_TRUE(watched.err.ends_with("\r\033[K")) << "the progress line is wiped at the end";

    const Result logged = RunCli(args);
    EXPECT_EQ(logged.out, watched.out);
    EXPECT_EQ(logged.err, "");
}

TEST_F(Cli, HelpListsEveryCommand) {
    const Result r = RunCli({"--help"});
    // Help that was asked for is a success on standard output, whereas a run without arguments
    // ends with 2 and puts the usage on standard error.
    EXPECT_EQ(r.exitCode, 0);
    for (const char* command : {"moves [--fen FEN]", "perft DEPTH", "fen [--fen FEN]"})
        EXPECT_NE(r.out.find(command), std::string::npos) << command;
    const Result perftHelp = RunCli({"perft", "--help"});
    EXPECT_EQ(perftHelp.exitCode, 0);
    EXPECT_NE(perftHelp.out.find("--reference"), std::string::npos);
}

} // namespace
