#pragma once

#include "app/FrameSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"
#include "engine/util/Settings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

namespace Frontend {

// The engine's runtime as the window's frame source: input goes to it, each frame steps it, and what
// its cameras see is collected for the renderer.
class EngineSource : public FrameSource {
public:
    // The runtime has content's scenes and keeps its store in `storeFile` (in memory when empty).
    // `prepare` runs once the runtime and its store exist, before the first scene loads (a game's
    // entry point, say); what it throws leaves the constructor. Throws std::invalid_argument for a
    // scene name that is not registered, or for an advert setting out of range. The runtime shows
    // house adverts as `settings` say.
    EngineSource(const std::string& firstScene, int width, int height, std::filesystem::path storeFile = {},
                 const std::function<void()>& prepare = {}, const Engine::Settings& settings = {});
    ~EngineSource() override;

    // While an advert is on screen its overlay takes the input, so the game behind it gets none.
    Engine::InputState& Input() override;
    void SetScreenSize(int width, int height) override { runtime.SetScreenSize({width, height}); }
    // A behaviour's error is logged and the game goes on, as a shipped game would.
    void Step(float deltaSeconds) override;
    void Collect(FrameDraw& out, int width, int height) override;
    void Mix(AudioDevice& audio) override;
    bool QuitRequested() const override { return runtime.IsQuitRequested(); }
    // The advert layer counts too: an advert coming up or going away is a new picture.
    bool ShownChanged() const override { return runtime.ShownChanged() || advertChanged; }
    double SecondsUntilNextFrame() const override { return runtime.SecondsUntilNextFrame(); }

    Engine::Runtime& GetRuntime() { return runtime; }

private:
    Engine::Runtime runtime;
    std::unordered_map<std::uint64_t, int> channels; // audio source id -> mixer channel
    Engine::InputState advertInput;
    bool advertChanged = false; // the advert layer opened or closed in the last step
};

} // namespace Frontend
