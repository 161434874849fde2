/*
 * Measures what the game costs, either per frame or while idle, and prints the results to standard
 * output. BenchFrames drives the app directly, timing a normal frame, a fully redrawn one and a
 * bare one in each round, then compares them by median and mean. BenchIdle instead lets a
 * FrameLoop run as in the game and sets the process's CPU time against the time that passed. Both
 * take their figures as differences or samples gathered after the first frames, so start-up does
 * not blur them.
 */
#include "app/Bench.h"

#include "app/FrameLoop.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace Frontend {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Samples in milliseconds. The figures below need at least one sample: an empty list has no middle
// or largest element, and the mean would divide by zero.
struct Times {
    std::vector<double> ms;
    double Mean() const { return std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size()); }
    double Median() const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        // With an even count this is the upper of the two middle values: of 1, 2, 3 and 10 ms it
        // picks index 2, which is 3 ms.
        return sorted[sorted.size() / 2];
    }
    double Slowest() const { return *std::max_element(ms.begin(), ms.end()); }
};

// Times all that the callable does, so a callable that presents also counts the swap and any wait
// for the display in it.
template <typename Frame>
double Timed(Frame&& frame) {
    const auto before = Clock::now();
    frame();
    return Ms(Clock::now() - before);
}

} // namespace

int BenchFrames(App& app, const Options& o, Clock::time_point started) {
    // Drawn and shown before sampling begins, so the cost of a first frame goes into the start-up
    // figure and not into the samples.
    app.Frame(1.0f / 60.0f);
    app.Present();
    const auto firstFrame = Clock::now();
    // Three kinds of frame, taken in turn so that a slow moment of the machine touches all alike: the
    // scene as the game draws it (an unchanged 3D view comes from its kept picture), the scene with
    // its 3D view drawn afresh (as while a figure moves), and the bare frame.
    Times scene, redrawn, bare;
    scene.ms.reserve(std::size_t(o.benchFrames));
    redrawn.ms.reserve(std::size_t(o.benchFrames));
    bare.ms.reserve(std::size_t(o.benchFrames));
    App::Timing sum;
    int reused = 0;
    for (int i = 0; i < o.benchFrames; ++i) {
        scene.ms.push_back(Timed([&] {
            app.Frame(1.0f / 60.0f);
            app.Present();
        }));
        // Has to be read before the next Frame, which replaces the renderer's statistics.
        reused += app.LastDrawStats().viewReused;
        app.SetViewReuse(false);
        redrawn.ms.push_back(Timed([&] {
            app.Frame(1.0f / 60.0f);
            app.Present();
        }));
        app.SetViewReuse(true);
        // These timings belong to the frame just drawn afresh, so the breakdown printed later
        // describes redrawn frames, not those using the kept picture. They must be added before
        // the bare frame, whose Present overwrites the swap time.
        sum.events += app.LastTiming().events;
        sum.step += app.LastTiming().step;
        sum.draw += app.LastTiming().draw;
        sum.present += app.LastTiming().present;
        bare.ms.push_back(Timed([&] {
            app.DrawNothing();
            app.Present();
        }));
    }
    // One more frame drawn in full, so that the counts below are the scene's and not the bare frame's.
    app.SetViewReuse(false);
    app.Frame(1.0f / 60.0f);
    const Renderer::Stats drawn = app.LastDrawStats();
    app.Present();
    app.SetViewReuse(true);

    int w, h;
    app.DrawableSize(w, h);
    std::printf("scene %s at %dx%d\n", o.scene.c_str(), w, h);
    std::printf("start-up to first frame shown: %.1f ms\n", Ms(firstFrame - started));
    const auto& s = app.StartupTiming();
    std::printf("start-up: window and GL context %.1f ms, shaders %.1f ms, audio %.1f ms, assets and scenes "
                "%.1f ms\n",
                s.window, s.renderer, s.audio, s.source);
    auto line = [](const char* what, const Times& t) {
        std::printf("%s: %zu, mean %.2f ms, median %.2f ms, slowest %.2f ms\n", what, t.ms.size(), t.Mean(),
                    t.Median(), t.Slowest());
    };
    line("frames", scene);
    std::printf("  of which the 3D view came from its kept picture: %d\n", reused);
    line("frames with the 3D view drawn afresh", redrawn);
    // The sums hold one redrawn frame per round, so dividing by the number of rounds gives the
    // average for one frame.
    const double n = double(o.benchFrames);
    std::printf("  per frame: events %.2f ms, engine step %.2f ms, drawing %.2f ms, swap %.2f ms\n",
                sum.events / n, sum.step / n, sum.draw / n, sum.present / n);
    std::printf("  drawn per frame: %d mesh draw calls, %lld triangles, %d quads\n", drawn.meshDrawCalls,
                static_cast<long long>(drawn.triangles), drawn.quads);
    line("bare frames (clear and swap)", bare);
    // A median of 6 ms for the scene against 2 ms for bare frames prints as 3.00, meaning that the
    // scene takes three times as long as clearing and swapping.
    std::printf("scene / bare frame time: %.2f (medians), %.2f (means)\n", scene.Median() / bare.Median(),
                scene.Mean() / bare.Mean());
    std::printf("drawn afresh / bare frame time: %.2f (medians), %.2f (means)\n",
                redrawn.Median() / bare.Median(), redrawn.Mean() / bare.Mean());
    return 0;
}

namespace {

// Adds up the time of all threads in the process. The system reports seconds and microseconds
// apart, so 2 s and 500000 µs become 2.5.
double CpuSeconds(double& user, double& system) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    user = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) * 1e-6;
    system = double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6;
    return user + system;
}

} // namespace

int BenchIdle(App& app, const Options& o) {
    SdlWaiter waiter;
    FrameLoop loop(app, waiter);
    // The first frames load the scene and draw it; a second is enough for it to settle.
    const double settled = waiter.Now() + 1.0;
    while (waiter.Now() < settled && !app.QuitRequested()) loop.RunOnce();
    double user0, system0, user1, system1;
    CpuSeconds(user0, system0);
    // The loop counts from its creation, so the values after settling are kept and subtracted at
    // the end.
    const int steps = loop.Steps(), drawn = loop.FramesDrawn();
    const double from = waiter.Now();
    while (waiter.Now() < from + double(o.benchIdle) && !app.QuitRequested()) loop.RunOnce();
    // Measured rather than taken from the option, since the last pass may run over the limit and a
    // quit ends the loop early.
    const double wall = waiter.Now() - from;
    const double cpu = CpuSeconds(user1, system1) - (user0 + system0);
    int w, h;
    app.DrawableSize(w, h);
    std::printf("scene %s at %dx%d, idle for %.1f s\n", o.scene.c_str(), w, h, wall);
    // The share is of a single core: 0.3 s of CPU time over 10 s prints as 3.00 %, and several
    // busy threads can take it past 100 %.
    std::printf("CPU time: %.3f s (user %.3f s, system %.3f s) = %.2f %% of one core\n", cpu, user1 - user0,
                system1 - system0, 100.0 * cpu / wall);
    std::printf("frames drawn: %d, engine steps: %d\n", loop.FramesDrawn() - drawn, loop.Steps() - steps);
    return 0;
}

} // namespace Frontend
