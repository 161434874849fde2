#pragma once

#include "app/FrameSource.h"
#include "engine/core/Runtime.h"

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
    // scene name that is not registered.
    EngineSource(const std::string& firstScene, int width, int height, std::filesystem::path storeFile = {},
                 const std::function<void()>& prepare = {});
    ~EngineSource() override;

    Engine::InputState& Input() override { return runtime.Input(); }
    void SetScreenSize(int width, int height) override { runtime.SetScreenSize({width, height}); }
    // A behaviour's error is logged and the game goes on, as a shipped game would.
    void Step(float deltaSeconds) override;
    void Collect(FrameDraw& out, int width, int height) override;
    void Mix(AudioDevice& audio) override;
    bool QuitRequested() const override { return runtime.IsQuitRequested(); }
    bool ShownChanged() const override { return runtime.ShownChanged(); }
    double SecondsUntilNextFrame() const override { return runtime.SecondsUntilNextFrame(); }

    Engine::Runtime& GetRuntime() { return runtime; }

private:
    Engine::Runtime runtime;
    std::unordered_map<std::uint64_t, int> channels; // audio source id -> mixer channel
};

} // namespace Frontend
