/*
 * Owns the window, renderer, audio device, input mapper and frame source, and carries one frame
 * through them. Step feeds window events to the source, advances it and mixes its sound; Draw then
 * collects the source's picture and hands it to the renderer. The picture reaches the display only
 * when the caller follows with Present. A repaint flag, set by window events and size changes and
 * cleared by Draw, lets FrameOnDemand skip drawing when nothing new would show.
 */
#include "app/App.h"

#include <chrono>
#include <cstdio>

namespace Frontend {

namespace {

double MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

} // namespace

App::App(const Settings& s, const std::function<std::unique_ptr<FrameSource>()>& makeSource) {
    auto t = std::chrono::steady_clock::now();
    // Each lap restarts the clock, so the four start-up times do not overlap. Reading the sizes
    // and making the input mapper count towards the source's share.
    auto lap = [&t](double& into) {
        into = MsSince(t);
        t = std::chrono::steady_clock::now();
    };
    window = std::make_unique<Window>("chess3d", s.width, s.height, s.visible, s.needsDisplay);
    vsynced = window->SetVsync(s.vsync) && s.vsync;
    lap(startup.window);
    renderer = std::make_unique<Renderer>();
    lap(startup.renderer);
    audio = std::make_unique<AudioDevice>();
    lap(startup.audio);
    if (!audio->Open()) std::fprintf(stderr, "chess3d: %s; playing silently\n", audio->Problem().c_str());
    int ww, wh, dw, dh;
    window->Size(ww, wh);
    window->DrawableSize(dw, dh);
    input = std::make_unique<InputMapper>(ww, wh, dw, dh);
    source = makeSource();
    lap(startup.source);
}

App::~App() {
    // The source goes while the audio device, the renderer and the GL context still exist, and the
    // window goes last because the renderer's GL objects need its context.
    source.reset();
    audio.reset();
    renderer.reset();
    window.reset();
}

void App::Frame(float deltaSeconds) {
    if (Step(deltaSeconds)) Draw();
}

bool App::FrameOnDemand(float deltaSeconds) {
    // Step has to run before the flag is read, since it polls the events that set it. A flag
    // raised while the window has no pixels stays set until a step that can draw.
    if (!Step(deltaSeconds) || !(source->ShownChanged() || repaintNeeded)) return false;
    Draw();
    return true;
}

bool App::Step(float deltaSeconds) {
    const auto polled = std::chrono::steady_clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window system may have dropped what was on screen; the scene itself is unchanged.
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
             e.window.event == SDL_WINDOWEVENT_RESTORED))
            repaintNeeded = true;
        input->Handle(e, source->Input());
    }
    // A programmatic resize may not have sent its event yet; the window's own size is the truth.
    int ww, wh, dw, dh;
    window->Size(ww, wh);
    window->DrawableSize(dw, dh);
    input->SetSizes(ww, wh, dw, dh);
    sizeChangedLastFrame = input->TakeSizeChange();
    if (sizeChangedLastFrame) repaintNeeded = true;
    if (input->QuitRequested()) quit = true;

    timing.events = MsSince(polled);
    const auto started = std::chrono::steady_clock::now();
    // A minimised window has no pixels; the game keeps the last real size rather than a zero one.
    const bool visible = dw > 0 && dh > 0;
    if (visible) source->SetScreenSize(dw, dh);
    // The source steps and mixes even when there are no pixels, so a minimised game keeps its time
    // and sound; only drawing is skipped.
    source->Step(deltaSeconds);
    source->Mix(*audio);
    audio->Sweep();
    timing.step = MsSince(started);
    timing.draw = 0;
    return visible;
}

void App::Draw() {
    const auto drawStarted = std::chrono::steady_clock::now();
    int dw, dh;
    window->DrawableSize(dw, dh);
    // Reused from frame to frame so that its lists keep their storage.
    draw.cameras.clear();
    draw.meshes.clear();
    draw.canvases.clear();
    source->Collect(draw, dw, dh);
    renderer->Draw(draw, dw, dh);
    repaintNeeded = false;
    timing.draw = MsSince(drawStarted);
}

void App::DrawNothing() {
    int dw, dh;
    window->DrawableSize(dw, dh);
    renderer->DrawNothing(draw.emptyBackground, dw, dh);
}

Image App::Capture() const {
    int dw, dh;
    window->DrawableSize(dw, dh);
    return ReadFramebuffer(dw, dh);
}

void App::Present() {
    const auto started = std::chrono::steady_clock::now();
    window->Swap();
    timing.present = MsSince(started);
}

bool App::QuitRequested() const {
    return quit || source->QuitRequested();
}

} // namespace Frontend
