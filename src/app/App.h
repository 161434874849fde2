#pragma once

#include "app/AudioDevice.h"
#include "app/FrameCapture.h"
#include "app/FrameSource.h"
#include "app/InputMapper.h"
#include "app/Renderer.h"
#include "app/Window.h"

#include <functional>
#include <memory>

namespace Frontend {

// The window, renderer, audio and input around one FrameSource. Run() is the game's loop; tests use
// Frame()/Capture()/Present() directly to drive it one frame at a time.
class App {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        bool visible = true;
        bool vsync = true;
        bool needsDisplay = false; // refuse to run unseen (the game); captures may draw offscreen
    };

    // The source is made once the GL context exists, since it may upload or measure things.
    App(const Settings& settings, const std::function<std::unique_ptr<FrameSource>()>& makeSource);
    ~App();

    // Polls SDL events, steps the source by deltaSeconds and draws; does not swap.
    void Frame(float deltaSeconds);
    // The same, but draws only when the step changed what shows or the window lost its pixels (it was
    // uncovered, resized or shown again); returns whether it drew, and so whether to Present.
    bool FrameOnDemand(float deltaSeconds);
    // Clears the window and draws nothing else: the bare cost of a frame, for --bench-frames.
    void DrawNothing();
    Image Capture() const;
    void Present();
    bool QuitRequested() const;
    // Whether Present waits for the display; without it the game loop paces itself.
    bool Vsynced() const { return vsynced; }

    Window& GetWindow() { return *window; }
    FrameSource& Source() { return *source; }
    bool SizeChangedLastFrame() const { return sizeChangedLastFrame; }

    // Where the last frame's time went, in milliseconds, for --bench-frames.
    struct Timing {
        double events = 0, step = 0, draw = 0, present = 0;
    };
    const Timing& LastTiming() const { return timing; }
    const Renderer::Stats& LastDrawStats() const { return renderer->LastStats(); }
    // Off: every frame draws its 3D part afresh rather than reusing the picture of an unchanged one.
    void SetViewReuse(bool on) { renderer->SetViewReuse(on); }
    // Where start-up went, in milliseconds: window and context, shaders, audio device, the source
    // (for the game: assets and the first scene's registration).
    struct Startup {
        double window = 0, renderer = 0, audio = 0, source = 0;
    };
    const Startup& StartupTiming() const { return startup; }
    void DrawableSize(int& w, int& h) const { window->DrawableSize(w, h); }

private:
    // Events, the screen size and the source's step; false when the window has no pixels to draw.
    bool Step(float deltaSeconds);
    void Draw();

    // Order matters: the renderer's GL objects go before the context, the source before both.
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<InputMapper> input;
    std::unique_ptr<FrameSource> source;
    FrameDraw draw;
    bool quit = false;
    bool vsynced = false;
    bool sizeChangedLastFrame = false;
    bool repaintNeeded = true;
    Timing timing;
    Startup startup;
};

} // namespace Frontend
