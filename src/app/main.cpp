#include "app/App.h"
#include "app/Bench.h"
#include "app/CommandLine.h"
#include "app/EngineSource.h"
#include "app/ExportPgn.h"
#include "app/Platform.h"
#include "app/SettingsFile.h"
#include "app/StoreFile.h"
#include "content/Scenes.h"
#include "content/menu/MenuScene.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Platform = Frontend::Platform;
using Clock = std::chrono::steady_clock;

// A game asked for on the command line that cannot start (a saved game that is not there): the
// player's mistake, reported like a bad argument.
struct BadStart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Measured and captured runs start from an empty store in memory: the same picture everywhere, the
// player's progress untouched.
bool Playing(const Frontend::Options& o) {
    return o.screenshot.empty() && o.benchFrames == 0 && o.benchIdle == 0;
}

int Guarded(const std::function<int()>& run) {
    try {
        return run();
    } catch (const BadStart& e) {
        std::fprintf(stderr, "chess3d: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chess3d: %s\n", e.what());
        return 1;
    }
}

std::string KnownScenes() {
    std::string list;
    for (const std::string& name : Content::SceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

int Run(const Frontend::Options& o, Clock::time_point started, const std::filesystem::path& storeFile) {
    Frontend::App::Settings settings;
    settings.width = o.width;
    settings.height = o.height;
    // Measured and captured runs go as fast as they can; the game waits for the display.
    const bool playing = Playing(o);
    // The idle measurement runs the game's loop as the game does.
    settings.vsync = playing || o.benchIdle > 0;
    settings.needsDisplay = playing;
    Engine::Settings buildSettings;
    try {
        buildSettings = Frontend::ReadSettings(o.settingsFile);
    } catch (const std::exception& e) {
        throw BadStart(e.what());
    }
    auto app = std::make_shared<Frontend::App>(settings, [&] {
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
            app->Frame(1.0f / 60.0f);
            if (i == o.frames) {
                const std::string problem = Frontend::WritePng(app->Capture(), o.screenshot);
                if (!problem.empty()) {
                    std::fprintf(stderr, "chess3d: %s\n", problem.c_str());
                    return 1;
                }
            }
            app->Present();
            if (app->QuitRequested()) break;
        }
        return 0;
    }

    if (o.benchFrames > 0) return Frontend::BenchFrames(*app, o, started);
    if (o.benchIdle > 0) return Frontend::BenchIdle(*app, o);

    Platform::Attach(static_cast<Frontend::EngineSource&>(app->Source()).GetRuntime());
    Platform::RunLoop(app);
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
    Content::MenuOptions().unlockAll = o.unlockAll;
    if (o.help) {
        std::printf("%sscenes: %s\n", Frontend::UsageText().c_str(), KnownScenes().c_str());
        return 0;
    }
    if (o.exportPgn) return Frontend::ExportSavedGamePgn(Frontend::StoreFile(), *o.exportPgn, o.exportFile);
    const auto names = Content::SceneNames();
    if (std::find(names.begin(), names.end(), o.scene) == names.end()) {
        std::fprintf(stderr, "chess3d: unknown scene '%s' (known: %s)\n", o.scene.c_str(),
                     KnownScenes().c_str());
        return 2;
    }
    if (!Playing(o)) return Guarded([&] { return Run(o, started, {}); });
    // The browser has the player's progress only once it has read it back: the game starts then.
    auto exitCode = std::make_shared<int>(0);
    Platform::OpenStorage([o, started, exitCode](const std::filesystem::path& file) {
        *exitCode = Guarded([&] { return Run(o, started, file); });
    });
    return *exitCode;
}
