/*
 * Checks the command line twice over: in process, through ParseCommandLine, and then as real runs
 * of the built program, judged by exit code. A failed parse leaves options unset and puts the
 * reason in error, so the good cases assert options before reading it and the bad ones look for a
 * telling fragment in the text. The runs expect 0 for success, 2 for arguments or a saved game
 * that cannot be used, and 1 when there is no display to play on.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <sys/wait.h>

using Frontend::ParseCommandLine;

namespace {

TEST(CommandLine, GoodArguments) {
    // The same r takes one result after another; the ASSERT_TRUE on options after each parse ends
    // the test before unset options would be dereferenced.
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->scene, Content::DefaultSceneName());
    EXPECT_EQ(r.options->scene, "menu");
    EXPECT_FALSE(r.options->unlockAll);
    EXPECT_EQ(r.options->width, 540);
    EXPECT_EQ(r.options->height, 960);

    r = ParseCommandLine(
        {"--scene", "menu", "--size", "1080x1920", "--screenshot", "a.png", "--frames", "30"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->scene, "menu");
    EXPECT_EQ(r.options->width, 1080);
    EXPECT_EQ(r.options->height, 1920);
    EXPECT_EQ(r.options->screenshot, "a.png");
    EXPECT_EQ(r.options->frames, 30);

    // A screenshot without --frames gets a count of 1.
    r = ParseCommandLine({"--screenshot", "b.png"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->frames, 1);

    r = ParseCommandLine({"--bench-frames", "200"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->benchFrames, 200);

    // The choice of black is read back as playerIsWhite being false, and the style keeps its
    // spelling.
    r = ParseCommandLine({"--level", "8", "--side", "black", "--style", "Wood"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->gameGiven);
    EXPECT_EQ(r.options->scene, "main") << "a game on the command line skips the menu";
    EXPECT_EQ(r.options->game.level, 8);
    EXPECT_FALSE(r.options->game.playerIsWhite);
    EXPECT_EQ(r.options->game.style, "Wood");

    r = ParseCommandLine({"--two-players", "--style", "Tiled"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->game.twoPlayers);

    // The name arrives as one argument, so its space is kept. A style may go with --resume, while
    // --side and --two-players are refused in the bad cases below.
    r = ParseCommandLine({"--resume", "Friday night", "--style", "Normal"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->game.resume, "Friday night");

    r = ParseCommandLine({"--settings", "other.ini"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->settingsFile, "other.ini");

    r = ParseCommandLine({"--export-pgn", "Quick", "quick.pgn"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->exportPgn, "Quick");
    EXPECT_EQ(r.options->exportFile, "quick.pgn");

    r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->settingsFile, "") << "the file next to the program";
    EXPECT_FALSE(r.options->gameGiven) << "no option: the scene plays its default game";

    // The largest values of each range are still taken.
    r = ParseCommandLine({"--size", "4096x4096", "--screenshot", "c.png", "--frames", "3600"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->width, 4096);
    EXPECT_EQ(r.options->frames, 3600);
    r = ParseCommandLine({"--bench-frames", "10000"});
    ASSERT_TRUE(r.options) << r.error;

    // Naming main together with a game is allowed, since that is the scene a game option selects
    // anyway; with menu or demo it is an error.
    r = ParseCommandLine({"--scene", "main", "--two-players"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->scene, "main");

    // Unlocking starts no game, so the scene stays at the menu.
    r = ParseCommandLine({"--unlock-all"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->unlockAll);
    EXPECT_EQ(r.options->scene, "menu");

    r = ParseCommandLine({"--help"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->help);
}

TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        // A fragment the error must contain: the option at fault, the rejected value, an accepted
        // value or the accepted range. For --size 540x4097 it is the range from 1 to 4096, since
        // the width fits and the height is one too large.
        const char* mentions;
    } cases[] = {
        {{"--frames"}, "--frames"},
        {{"--screenshot", "x.png", "--frames", "0"}, "--frames"},
        {{"--screenshot", "x.png", "--frames", "-3"}, "--frames"},
        {{"--screenshot", "x.png", "--frames", "12abc"}, "12abc"},
        {{"--frames", "3"}, "--screenshot"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x"}, "--size"},
        {{"--size", "99999x10"}, "--size"},
        // Numbers beyond what a run can hold in memory or finish in reasonable time name their range.
        {{"--size", "16384x16384", "--screenshot", "x.png"}, "from 1 to 4096"},
        {{"--size", "540x4097"}, "from 1 to 4096"},
        {{"--screenshot", "x.png", "--frames", "3601"}, "from 1 to 3600"},
        {{"--bench-frames", "2147483647"}, "from 1 to 10000"},
        {{"--bench-frames", "99999999999999999999"}, "from 1 to 10000"},
        // Options that would have no effect where they stand.
        {{"--bench-frames", "200", "--frames", "5"}, "--frames only makes sense with --screenshot"},
        {{"--screenshot", "x.png", "--bench-frames", "10"}, "give one of them"},
        {{"--scene", "demo", "--scene", "menu"}, "--scene given more than once"},
        {{"--scene"}, "--scene"},
        {{"--scene", ""}, "--scene"},
        {{"--screenshot"}, "--screenshot"},
        {{"--bench-frames", "many"}, "many"},
        {{"--fullscreen"}, "--fullscreen"},
        {{"demo"}, "demo"},
        {{"--level", "0"}, "1 to 8"},
        {{"--level", "9"}, "1 to 8"},
        {{"--level", "abc"}, "abc"},
        {{"--level"}, "--level"},
        {{"--side", "red"}, "red"},
        {{"--style", "Glass"}, "Marble"},
        {{"--resume", ""}, "--resume"},
        {{"--settings"}, "--settings"},
        {{"--two-players", "--level", "2"}, "--two-players"},
        {{"--resume", "A", "--side", "black"}, "--resume"},
        {{"--resume", "A", "--two-players"}, "--resume"},
        {{"--scene", "demo", "--level", "2"}, "demo"},
        {{"--export-pgn"}, "--export-pgn"},
        {{"--export-pgn", "A", "--size", "100x100"}, "--export-pgn"},
        {{"--scene", "menu", "--two-players"}, "menu"},
        {{"--unlock-all", "--level", "2"}, "--unlock-all"},
        {{"--unlock-all", "--scene", "demo"}, "--unlock-all"},
    };
    for (const Case& c : cases) {
        const auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.mentions;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

// Runs the built program in a shell and returns its exit code, or -1 if the shell did not exit
// normally. The environment text goes in front of the command as it stands, so it must end with a
// space. A run of over 60 seconds is ended by timeout, which then returns 124, so a hang fails the
// comparison instead of blocking the tests. The shell splits the arguments, so a value containing
// a space would need quotes.
int ExitCodeOf(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        environment + "timeout 60 " + std::string(CHESS3D_BINARY) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The binary itself: bad arguments and unknown scenes exit with 2 before any window opens.
TEST(CommandLine, BinaryExitsWithTwoOnBadArguments) {
    EXPECT_EQ(ExitCodeOf("--size banana"), 2);
    EXPECT_EQ(ExitCodeOf("--scene no-such-scene"), 2);
    EXPECT_EQ(ExitCodeOf("--frames 3"), 2);
    EXPECT_EQ(ExitCodeOf("--level 9"), 2);
    EXPECT_EQ(ExitCodeOf("--size 16384x16384 --screenshot x.png"), 2);
    EXPECT_EQ(ExitCodeOf("--bench-frames 2147483647"), 2);
    EXPECT_EQ(ExitCodeOf("--help"), 0);
}

// A saved game that is not there is known only once the store is open: the game still exits with 2
// and names it. A capture starts from an empty store, so it never has one.
TEST(CommandLine, BinaryExitsWithTwoForAGameThatCannotStart) {
    // Unsetting the display variables and the video driver gives the same start on a desktop as on
    // a machine without a screen. Leak checking is off so that a leak report cannot change the
    // exit code.
    const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                            "ASAN_OPTIONS=detect_leaks=0 ";
    const std::string capture = (std::filesystem::temp_directory_path() / "chess3d-noresume.png").string();
    EXPECT_EQ(ExitCodeOf("--resume Nowhere --screenshot " + capture, env), 2);
    // A similar capture without --resume succeeds, which shows that the 2 above comes from the
    // missing game.
    EXPECT_EQ(ExitCodeOf("--level 8 --side black --style Wood --screenshot " + capture, env), 0);
    EXPECT_TRUE(std::filesystem::exists(capture));
    std::filesystem::remove(capture);
}

// With no display SDL would fall back to a driver that draws nowhere, and the game would run unseen
// for ever; it must say so and stop. A capture may still draw offscreen.
TEST(CommandLine, GameWithoutADisplaySaysSoAndStops) {
    // Mesa's own allocations outlive the process; the render tests check ours in-process with suppressions.
    const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                            "ASAN_OPTIONS=detect_leaks=0 ";
    const std::string capture = (std::filesystem::temp_directory_path() / "chess3d-nodisplay.png").string();
    // The code is 1 and not 2 because the arguments are fine; it is the missing display that stops
    // the program.
    EXPECT_EQ(ExitCodeOf("", env), 1);
    EXPECT_EQ(ExitCodeOf("--screenshot " + capture + " --frames 1", env), 0);
    EXPECT_TRUE(std::filesystem::exists(capture));
    std::filesystem::remove(capture);
}

} // namespace
