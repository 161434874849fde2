#pragma once

#include "TestDisplay.h"
#include "app/App.h"
#include "app/FrameCapture.h"
#include "engine/util/Math.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace AppTests {

// A FrameSource that shows a frame the test builds by hand and remembers the input it was given.
class ScriptedSource : public Frontend::FrameSource {
public:
    Frontend::FrameDraw frame;
    Engine::InputState input;
    Engine::Vec2i screen;
    int steps = 0;

    Engine::InputState& Input() override { return input; }
    void SetScreenSize(int w, int h) override { screen = {w, h}; }
    void Step(float) override {
        input.BeginFrame();
        ++steps;
    }
    void Collect(Frontend::FrameDraw& out, int, int) override { out = frame; }
    void Mix(Frontend::AudioDevice&) override {}
    bool QuitRequested() const override { return false; }
};

struct Rgb {
    int r, g, b;
};

inline Rgb Pixel(const Frontend::Image& img, int x, int yFromTop) {
    const std::uint8_t* p = img.At(x, yFromTop);
    return {p[0], p[1], p[2]};
}

// A hidden window of the given size; skips nothing: without a display the test fails with the reason.
inline std::unique_ptr<Frontend::App> MakeApp(int w, int h,
                                              std::function<std::unique_ptr<Frontend::FrameSource>()> make) {
    if (!DisplayProblem().empty()) {
        ADD_FAILURE() << DisplayProblem();
        return nullptr;
    }
    Frontend::App::Settings s;
    s.width = w;
    s.height = h;
    s.visible = false;
    s.vsync = false;
    return std::make_unique<Frontend::App>(s, make);
}

// Runs n frames of 1/60 s, presenting each, and returns the picture of the last.
inline Frontend::Image RunFrames(Frontend::App& app, int n) {
    Frontend::Image img;
    for (int i = 0; i < n; ++i) {
        app.Frame(1.0f / 60.0f);
        if (i == n - 1) img = app.Capture();
        app.Present();
    }
    return img;
}

// Set CHESS3D_RENDER_DIR to keep a test's pictures for a look.
inline void Keep(const Frontend::Image& img, const std::string& name) {
    if (const char* dir = std::getenv("CHESS3D_RENDER_DIR"))
        Frontend::WritePng(img, std::string(dir) + "/" + name + ".png");
}

// A left click as the window system delivers it, at a point in engine pixels (from the bottom left)
// of a window `height` pixels tall.
inline void Click(Engine::Vec2 point, int height) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(point.x);
        e.button.y = height - 1 - int(point.y);
        SDL_PushEvent(&e);
    }
}

} // namespace AppTests
