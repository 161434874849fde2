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
    const fs::path dir = fs::path(testing::TempDir()) / ("chess-cli-test-" + std::to_string(getpid()));
    Result r = Chess::CliTesting::RunCliIn(dir, args);
    fs::remove_all(dir);
    return r;
}

class Cli : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(CliPath())) << CliPath() << " is missing: build the chess-cli target";
    }
};

TEST_F(Cli, MovesListsTheLegalMovesInListOrder) {
    const Result initial = RunCli({"moves"});
    EXPECT_EQ(initial.exitCode, 0) << initial.err;
    const auto lines = Lines(initial.out);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "a2 a3");
    EXPECT_EQ(lines[2], "b1 c3");
    EXPECT_EQ(lines.back(), "h2 h4");

    const Result played = RunCli({"moves", "e2 e4", "a7 a6", "e4 e5", "d7 d5"});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("e5 d6\ne5 e6\n"), std::string::npos) << played.out;

    const Result mate = RunCli({"moves", "f2 f3", "e7 e5", "g2 g4", "d8 h4"});
    EXPECT_EQ(mate.exitCode, 0);
    EXPECT_EQ(mate.out, "");

    const Result fromFen = RunCli({"moves", "--fen", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "a1 a2", "e8 e7"});
    EXPECT_EQ(fromFen.exitCode, 0) << fromFen.err;
    EXPECT_NE(fromFen.out.find("e1 g1"), std::string::npos);
    EXPECT_EQ(fromFen.out.find("e1 c1"), std::string::npos);
}

TEST_F(Cli, PerftCountsOnBothRoads) {
    struct Case {
        std::vector<std::string> args;
        std::string lastLine;
    };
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
    const Result same = RunCli({"fen", "--fen", "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 3 17"});
    EXPECT_EQ(same.out, "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1\n");
}

TEST_F(Cli, BadInputIsNamedAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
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
         }) {
        std::string name;
        for (const auto& a : c.args) name += a + " ";
        SCOPED_TRACE(name);
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(Cli, HelpListsEveryCommand) {
    const Result r = RunCli({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* command : {"moves [--fen FEN]", "perft DEPTH", "fen [--fen FEN]"})
        EXPECT_NE(r.out.find(command), std::string::npos) << command;
    const Result perftHelp = RunCli({"perft", "--help"});
    EXPECT_EQ(perftHelp.exitCode, 0);
    EXPECT_NE(perftHelp.out.find("--reference"), std::string::npos);
}

} // namespace
