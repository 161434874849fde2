/*
 * Runs the pgn command of the chess-cli program and compares exit code, output and error text with
 * what is expected. Each test has a scratch directory, made before it and deleted after it, where
 * Write puts input files and Run works in a subdirectory. One test feeds a written game back
 * through --read, the other gives input that must be refused.
 */
#include <gtest/gtest.h>

#include "../support/CliRun.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Chess::CliTesting::CliPath;
using Result = Chess::CliTesting::CliResult;

class PgnCli : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so a missing program gives one clear message.
        ASSERT_TRUE(fs::exists(CliPath())) << CliPath() << " is missing: build the chess-cli target";
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    Result Run(const std::vector<std::string>& args) {
        return Chess::CliTesting::RunCliIn(dir / "run", args);
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    // The process id keeps test processes that run at the same time out of each other's directory,
    // which TearDown deletes whole.
    const fs::path dir = fs::path(testing::TempDir()) / ("pgn-cli-test-" + std::to_string(getpid()));
};

TEST_F(PgnCli, WritesAGameAndReadsItBack) {
    const Result written = Run({"pgn", "--white", "Player", "--black", "Level 3 bot", "e2 e4", "e7 e5",
                                "f1 c4", "b8 c6", "d1 h5", "g8 f6", "h5 f7"});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    const std::string header = "[Event \"chess3d\"]\n[Site \"?\"]\n[Date \"";
    ASSERT_EQ(written.out.rfind(header, 0), 0u) << written.out;
    // Everything after the date, which is today's.
    EXPECT_EQ(written.out.substr(written.out.find("\"]\n[Round")),
              "\"]\n"
              "[Round \"-\"]\n"
              "[White \"Player\"]\n"
              "[Black \"Level 3 bot\"]\n"
              "[Result \"1-0\"]\n"
              "\n"
              "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0\n");

    // The added second game must come out on a line of its own, and Qxf7# must return as "h5 f7".
    const Result read = Run({"pgn", "--read", Write("game.pgn", written.out + "\n1. d4 d5 *\n")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "\"e2 e4\" \"e7 e5\" \"f1 c4\" \"b8 c6\" \"d1 h5\" \"g8 f6\" \"h5 f7\"\n"
                        "\"d2 d4\" \"d7 d5\"\n");
}

TEST_F(PgnCli, BadInputIsNamedWithExitCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Game 1 is sound, so the error has to count past it. Moves are counted singly: e4, e5, Ke3
    // makes Ke3 move 3, though its PGN number is 2.
    const std::string bad =
        Write("bad.pgn", "1. e4 e5 *\n\n[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Ke3 *\n");
    for (const Case& c : std::vector<Case>{
             {{"pgn", "--read", bad}, "game 2 (A - B), move 3: bad move \"Ke3\""},
             {{"pgn", "--read", (dir / "missing.pgn").string()}, "cannot read"},
             {{"pgn", "--read", bad, "e2 e4"}, "--read takes a file and no moves"},
             {{"pgn", "e2 e4", "e2 e4"}, "illegal move \"e2 e4\" (move 2)"},
         }) {
        SCOPED_TRACE(c.message);
        const Result r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Game 1 of bad.pgn can be read, yet none of its moves may be printed.
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
