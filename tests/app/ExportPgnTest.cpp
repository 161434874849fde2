/*
 * Runs the chess3d binary as a child process and checks the exit code, the standard output and the
 * file written by its --export-pgn option. SetUp saves two games through a runtime of the test's
 * own and shuts it down. Run then starts the binary with the same folder as CHESS3D_DATA_DIR, so
 * the child reads what the test process stored.
 */
#include "engine/core/Runtime.h"
#include "engine/headless/TempFolder.h"
#include "game/management/config/Config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// The binary on a store of its own, as a player would run it after saving games in the window.
class ExportPgn : public testing::Test {
protected:
    Engine::TempFolder folder{"chess3d-export"};

    void SetUp() override {
        Engine::Runtime runtime({1, 1}, folder.Path() / "store.sqlite");
        // Level 3 with false gives the bot White and the player Black; level -1 below gives a game
        // between two people.
        Chess::Config::Config::SaveGame("Quick", 3, false, {"e2 e4", "e7 e5", "g1 f3"});
        Chess::Config::Config::SaveGame("Friends", -1, true, {"f2 f3", "e7 e5", "g2 g4", "d8 h4"});
        runtime.Shutdown();
    }

    // Runs chess3d with the arguments; its standard output, and its exit code in `code`.
    std::string Run(const std::string& arguments, int& code) {
        const std::string out = (folder.Path() / "stdout").string();
        // The arguments go in unquoted, so the shell splits them at spaces. A hung binary is ended
        // after 60 seconds with code 124, which no test expects.
        const std::string command = "CHESS3D_DATA_DIR='" + folder.Path().string() +
                                    "' ASAN_OPTIONS=detect_leaks=0 timeout 60 " + CHESS3D_BINARY + " " +
                                    arguments + " >'" + out + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, which has to be unpacked to get the exit code.
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return Read(out);
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ExportPgn, ASavedGameComesOutAsPgnWithItsPlayers) {
    int code = -1;
    const std::string pgn = Run("--export-pgn Quick", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(pgn, "[Event \"chess3d\"]\n[Site \"chess3d\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n"
                   "[White \"Level 3 bot\"]\n[Black \"Player\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3 *\n");

    const std::string file = (folder.Path() / "friends.pgn").string();
    EXPECT_EQ(Run("--export-pgn Friends " + file, code), "");
    EXPECT_EQ(code, 0);
    const std::string written = Read(file);
    // Black's last saved move is mate, so the result is 0-1, while the unfinished Quick game has
    // *.
    EXPECT_NE(written.find("[White \"White player\"]\n[Black \"Black player\"]\n[Result \"0-1\"]"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("1. f3 e5 2. g4 Qh4# 0-1\n"), std::string::npos) << written;
}

TEST_F(ExportPgn, AMissingGameOrAnUnwritableFileIsAnError) {
    int code = -1;
    EXPECT_EQ(Run("--export-pgn Nowhere", code), "");
    // Code 2 stands for a request that cannot be met as given, 1 for a file that cannot be
    // written.
    EXPECT_EQ(code, 2);
    Run("--export-pgn Quick " + (folder.Path() / "no-such-folder" / "x.pgn").string(), code);
    EXPECT_EQ(code, 1);
    Run("--export-pgn Quick --level 2", code);
    EXPECT_EQ(code, 2) << "no other option goes with it";
}

} // namespace
