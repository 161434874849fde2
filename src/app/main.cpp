#include "app/App.h"
#include "app/CommandLine.h"
#include "app/EngineSource.h"
#include "app/SettingsFile.h"
#include "app/StoreFile.h"
#include "content/Scenes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A game asked for on the command line that cannot start (a saved game that is not there): the
// player's mistake, reported like a bad argument.
struct BadStart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string KnownScenes() {
    std::string list;
    for (const std::string& name : Content::SceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

int Run(const Frontend::Options& o, Clock::time_point started) {
    Frontend::App::Settings settings;
    settings.width = o.width;
    settings.height = o.height;
    // Measured and captured runs go as fast as they can; the game waits for the display. They also
    // start from an empty store in memory: the same picture everywhere, the player's progress untouched.
    const bool playing = o.screenshot.empty() && o.benchFrames == 0;
    settings.vsync = playing;
    settings.needsDisplay = playing;
    const std::filesystem::path storeFile = playing ? Frontend::StoreFile() : std::filesystem::path();
    Engine::Settings buildSettings;
    try {
        buildSettings = Frontend::ReadSettings(o.settingsFile);
    } catch (const std::exception& e) {
        throw BadStart(e.what());
    }
    Frontend::App app(settings, [&] {
        auto prepare = [&o] {
            if (!o.gameGiven) return;
            const std::string problem = Content::StartGame(o.game);
            if (!problem.empty()) throw BadStart(problem);
        };
        return std::make_unique<Frontend::EngineSource>(o.scene, o.width, o.height, storeFile, prepare,
                                                        buildSettings);
    });

    if (!o.screenshot.empty()) {
        // A fixed step makes the picture the same on every machine.
        for (int i = 1; i <= o.frames; ++i) {
            app.Frame(1.0f / 60.0f);
            if (i == o.frames) {
                const std::string problem = Frontend::WritePng(app.Capture(), o.screenshot);
                if (!problem.empty()) {
                    std::fprintf(stderr, "chess3d: %s\n", problem.c_str());
                    return 1;
                }
            }
            app.Present();
            if (app.QuitRequested()) break;
        }
        return 0;
    }

    if (o.benchFrames > 0) {
        app.Frame(1.0f / 60.0f);
        app.Present();
        const auto firstFrame = Clock::now();
        std::vector<double> times;
        times.reserve(std::size_t(o.benchFrames));
        Frontend::App::Timing sum;
        auto last = firstFrame;
        for (int i = 0; i < o.benchFrames; ++i) {
            app.Frame(1.0f / 60.0f);
            app.Present();
            const auto now = Clock::now();
            times.push_back(Ms(now - last));
            last = now;
            sum.events += app.LastTiming().events;
            sum.step += app.LastTiming().step;
            sum.draw += app.LastTiming().draw;
            sum.present += app.LastTiming().present;
        }
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        int w, h;
        app.DrawableSize(w, h);
        std::printf("scene %s at %dx%d\n", o.scene.c_str(), w, h);
        std::printf("start-up to first frame shown: %.1f ms\n", Ms(firstFrame - started));
        const auto& s = app.StartupTiming();
        std::printf(
            "start-up: window and GL context %.1f ms, shaders %.1f ms, audio %.1f ms, assets and scenes "
            "%.1f ms\n",
            s.window, s.renderer, s.audio, s.source);
        std::printf("frames: %d, mean %.2f ms, median %.2f ms, slowest %.2f ms\n", o.benchFrames,
                    std::accumulate(times.begin(), times.end(), 0.0) / double(times.size()),
                    sorted[sorted.size() / 2], sorted.back());
        const double n = double(o.benchFrames);
        std::printf("per frame: events %.2f ms, engine step %.2f ms, drawing %.2f ms, swap %.2f ms\n",
                    sum.events / n, sum.step / n, sum.draw / n, sum.present / n);
        return 0;
    }

    auto last = Clock::now();
    while (!app.QuitRequested()) {
        const auto now = Clock::now();
        const float dt = float(std::chrono::duration<double>(now - last).count());
        last = now;
        app.Frame(dt);
        app.Present();
        // Without vsync a fast machine would spin; about 60 frames a second is plenty for chess.
        if (!app.Vsynced()) {
            const double spent = std::chrono::duration<double, std::milli>(Clock::now() - now).count();
            if (spent < 16.0) SDL_Delay(Uint32(16.0 - spent));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto started = Clock::now();
    const auto parsed = Frontend::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "chess3d: %s\n%s", parsed.error.c_str(), Frontend::UsageText().c_str());
        return 2;
    }
    const Frontend::Options& o = *parsed.options;
    if (o.help) {
        std::printf("%sscenes: %s\n", Frontend::UsageText().c_str(), KnownScenes().c_str());
        return 0;
    }
    const auto names = Content::SceneNames();
    if (std::find(names.begin(), names.end(), o.scene) == names.end()) {
        std::fprintf(stderr, "chess3d: unknown scene '%s' (known: %s)\n", o.scene.c_str(),
                     KnownScenes().c_str());
        return 2;
    }
    try {
        return Run(o, started);
    } catch (const BadStart& e) {
        std::fprintf(stderr, "chess3d: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chess3d: %s\n", e.what());
        return 1;
    }
}
