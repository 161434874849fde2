/*
 * Runs the built chess-cli program with real argument lists and checks its exit code, standard
 * output and error text for the eval, bot and bench commands. The tests go through RunCli, which
 * works in a scratch directory that the fixture removes after each test. Successful runs are
 * compared with known scores or with a second run of the program, and refused requests must exit
 * with 2 and name their cause.
 */
#include <gtest/gtest.h>

#include "../support/CliRun.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Chess::CliTesting::CliPath;
using Chess::CliTesting::Lines;
using Result = Chess::CliTesting::CliResult;

// Kept for the whole test: the suite files live beside the output.
fs::path ScratchDir() {
    // The process id keeps test processes running at the same time out of each other's files. The
    // directory is created on demand, so a call after TearDown simply makes it again.
    const fs::path dir = fs::path(testing::TempDir()) / ("bot-cli-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

Result RunCli(const std::vector<std::string>& args) {
    return Chess::CliTesting::RunCliIn(ScratchDir(), args);
}

// White to move, with queen h5 and bishop c4 both aiming at f7: h5 f7 is mate at once.
const std::string scholar = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4";

class BotCli : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so a missing program gives this one
        // message instead of a string of failed runs.
        ASSERT_TRUE(fs::exists(CliPath())) << CliPath() << " is missing: build the chess-cli target";
    }
    void TearDown() override { fs::remove_all(ScratchDir()); }
};

TEST_F(BotCli, EvalPrintsTheThreeScores) {
    const Result initial = RunCli({"eval"});
    EXPECT_EQ(initial.exitCode, 0) << initial.err;
    EXPECT_EQ(initial.out, "random 1\nfigures 0\nposition 0\n");
    const Result capture = RunCli({"eval", "e2 e4", "d7 d5", "e4 d5"});
    // The captured pawn is worth 100. Position adds 28 to that: 25 for the square bonus Black
    // loses with the d5 pawn, and 3 for White's pawn going from e4 (25) to d5 (28).
    EXPECT_EQ(capture.out, "random 1\nfigures 100\nposition 128\n");
    const Result fen = RunCli({"eval", "--fen", "k7/6Q1/1K6/8/8/8/8/8 w - - 0 1"});
    EXPECT_EQ(fen.exitCode, 0) << fen.err;
    EXPECT_EQ(Lines(fen.out).at(1), "figures 900");
}

TEST_F(BotCli, BotScoresEveryCandidateThenNamesItsMove) {
    const Result r = RunCli({"bot", "--level", "3", "--scores"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    // Twenty opening moves with their scores, then the chosen move on a line of its own.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "a2 a3 0");
    EXPECT_EQ(lines[1], "a2 a4 -5");
    EXPECT_EQ(lines[11], "e2 e4 50");
    // These four tie at 50 and no seed is given, so the draw may name any of them.
    const std::vector<std::string> best = {"b1 c3", "d2 d4", "e2 e4", "g1 f3"};
    EXPECT_NE(std::find(best.begin(), best.end(), lines.back()), best.end()) << lines.back();
}

TEST_F(BotCli, FastAndReferenceSearchesChooseAlike) {
    for (const std::string level : {"4", "5"}) {
        const Result fast = RunCli({"bot", "--level", level, "--scores", "--fen", scholar});
        const Result reference =
            RunCli({"bot", "--level", level, "--scores", "--reference", "--fen", scholar});
        EXPECT_EQ(fast.exitCode, 0) << fast.err;
        EXPECT_EQ(fast.out, reference.out);
        EXPECT_EQ(Lines(fast.out).back(), "h5 f7");
        // 2147483647 is the highest 32-bit score, given here to the mate. The newlines on both
        // sides make the text match a whole score line, not the last line, which names the move
        // alone.
        EXPECT_NE(fast.out.find("\nh5 f7 2147483647\n"), std::string::npos);
    }
    // Many ties: with one seed both roads draw the same one.
    for (const std::string seed : {"1", "2", "3"}) {
        // Equal output needs the same tie list in the same order, since the seed only fixes which
        // index is drawn.
        const Result fast = RunCli({"bot", "--level", "5", "--seed", seed, "e2 e4"});
        const Result reference = RunCli({"bot", "--level", "5", "--seed", seed, "--reference", "e2 e4"});
        EXPECT_EQ(fast.exitCode, 0) << fast.err;
        EXPECT_EQ(fast.out, reference.out) << "seed " << seed;
    }
}

TEST_F(BotCli, BadRequestsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        // Matched as a part of the error text, so a case may give just the telling words.
        std::string message;
    } cases[] = {
        {{"bot", "--level", "9"}, "bad value \"9\" for --level: expected a whole number from 1 to 8"},
        {{"bot", "--level", "0", "e2 e4"}, "from 1 to 8"},
        {{"bench", "--level", "-1"}, "from 1 to 8"},
        {{"bot", "--level", "four"}, "bad value \"four\" for --level: expected a whole number from 1 to 8"},
        {{"bench", "--level", "abc"}, "from 1 to 8"},
        // Options that would change nothing where they stand.
        {{"bench", "--suite", ""}, "--suite needs a file name"},
        {{"bench", "--drop-history"}, "--drop-history only applies to --selfplay"},
        {{"bench", "--selfplay", "4", "--reference"}, "--reference does not apply to --selfplay"},
        {{"bench", "--selfplay", "4", "--suite", "bench/bots_suite.fen"},
         "--suite does not apply to --selfplay"},
        {{"bench", "--level", "3", "--reference"}, "--reference has no effect at level 3"},
        {{"bot", "--level", "2", "--reference"}, "--reference has no effect at level 2"},
        {{"bench", "--selfplay", "10001"}, "from 1 to 10000"},
        {{"bot"}, "bot needs --level"},
        {{"bot", "--level", "2", "--seed", "-3"}, "--seed"},
        {{"bot", "--level", "2", "f2 f3", "e7 e5", "g2 g4", "d8 h4"}, "no legal move"},
        {{"bot", "--level", "2", "e2 e5"}, "e2 e5"},
        {{"eval", "--fen", "not a fen"}, "FEN"},
        {{"bench", "--suite", "/nonexistent/suite.fen"}, "cannot read the suite"},
    };
    for (const Case& c : cases) {
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.front() << " " << r.out;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refused bot request must leave standard output empty, so that no caller can take part
        // of it for a move.
        if (c.args.front() == "bot") {
            EXPECT_TRUE(r.out.empty()) << r.out;
        }
    }
}

TEST_F(BotCli, BenchReportsEachLevelOverTheSuite) {
    const fs::path suite = ScratchDir() / "suite.fen";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program reads it. The # line and the blank line must not count: the report below says 2
    // positions.
    std::ofstream(suite) << "# two positions\nrnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n\n"
                         << scholar << '\n';
    const Result r = RunCli({"bench", "--level", "4", "--suite", suite.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_NE(lines[1].find("level 4: positions 2, nodes "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("peak memory"), std::string::npos) << lines[1];
    // The node count is the search's signature: the same on every run.
    EXPECT_EQ(Lines(RunCli({"bench", "--level", "4", "--suite", suite.string()}).out)[1].substr(0, 30),
              lines[1].substr(0, 30));

    std::ofstream(suite) << scholar << "\nrnbqkbnr/pppp\n";
    const Result bad = RunCli({"bench", "--suite", suite.string()});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
}

} // namespace
