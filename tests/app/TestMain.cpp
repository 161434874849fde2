#include "TestDisplay.h"
#include "engine/headless/TempFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Mesa and the X libraries keep a few allocations for the life of the process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libSDL2-2.0.so\n";
}

namespace AppTests {

namespace {

std::string problem;
pid_t xvfb = -1;

// Starts Xvfb on a free display number, which it reports through -displayfd.
void StartXvfb() {
    int fds[2];
    if (pipe(fds) != 0) {
        problem = "cannot make a pipe for Xvfb";
        return;
    }
    xvfb = fork();
    if (xvfb == 0) {
        close(fds[0]);
        // Dies with the tests, even when they crash, and keeps its chatter out of their output.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        problem = "Xvfb did not start (is the xvfb package installed?)";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

// A SIGTERM that lands while Xvfb is still finishing its start-up is forgotten by it, so ask again
// until it goes, and kill it outright if it will not.
void StopXvfb() {
    if (xvfb <= 0) return;
    for (int attempt = 0; attempt < 50; ++attempt) {
        kill(xvfb, SIGTERM);
        for (int poll = 0; poll < 10; ++poll) {
            if (waitpid(xvfb, nullptr, WNOHANG) == xvfb) {
                xvfb = -1;
                return;
            }
            usleep(10'000);
        }
    }
    kill(xvfb, SIGKILL);
    waitpid(xvfb, nullptr, 0);
    xvfb = -1;
}

} // namespace

const std::string& DisplayProblem() {
    return problem;
}

} // namespace AppTests

// Keeps Mesa's driver loaded after the last context goes, so that a leak report can still name the
// library an allocation came from and the suppressions above apply.
void PinGlDrivers() {
    for (const char* lib :
         {"libGLX_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    PinGlDrivers();
    // Software GL with the version the game asks for, and no sound card needed.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 0);
    setenv("MESA_GLSL_VERSION_OVERRIDE", "330", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // The game these tests start keeps its store here, never in the player's own data folder.
    const Engine::TempFolder dataFolder("chess3d-app-tests");
    setenv("CHESS3D_DATA_DIR", dataFolder.Path().c_str(), 1);
    const bool listing = GTEST_FLAG_GET(list_tests);
    const char* display = std::getenv("DISPLAY");
    if (!listing && (!display || !*display)) AppTests::StartXvfb();
    const int result = RUN_ALL_TESTS();
    SDL_Quit();
    AppTests::StopXvfb();
    return result;
}
