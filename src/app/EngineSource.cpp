/*
 * Puts one engine runtime behind the window's frame interface and copies what it shows and plays
 * into plain data. Step advances the runtime and notes whether the advert layer opened or closed,
 * Collect flattens the scene into draw lists with the advert layer added last, and Mix turns
 * queued audio events into mixer calls. While an advert shows, Input hands out a separate input
 * state, which Step passes to the overlay. Construction ends by loading the first scene, so the
 * object can be stepped at once.
 */
#include "app/EngineSource.h"

#include "app/AdOverlay.h"
#include "app/AudioDevice.h"
#include "content/Assets.h"
#include "content/HouseAdverts.h"
#include "content/Scenes.h"
#include "engine/ads/AdScreen.h"
#include "engine/ads/Advertising.h"
#include "engine/ads/HouseAds.h"
#include "engine/audio/AudioEventQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"

#include <stdexcept>
#include <utility>

namespace Frontend {

namespace {

glm::vec4 Colour(const Engine::Rgba& c) {
    return {c.r, c.g, c.b, c.a};
}

// Splits an anchor into the two signs UiDraw uses, with y up: LowerRight becomes x = 1, y = -1. A
// value outside the nine cases leaves x and y as the caller set them.
void Align(Engine::TextAlignment a, int& x, int& y) {
    using A = Engine::TextAlignment;
    switch (a) {
    case A::UpperLeft:
        x = -1, y = 1;
        break;
    case A::UpperCenter:
        x = 0, y = 1;
        break;
    case A::UpperRight:
        x = 1, y = 1;
        break;
    case A::MiddleLeft:
        x = -1, y = 0;
        break;
    case A::MiddleCenter:
        x = 0, y = 0;
        break;
    case A::MiddleRight:
        x = 1, y = 0;
        break;
    case A::LowerLeft:
        x = -1, y = -1;
        break;
    case A::LowerCenter:
        x = 0, y = -1;
        break;
    case A::LowerRight:
        x = 1, y = -1;
        break;
    }
}

} // namespace

EngineSource::EngineSource(const std::string& firstScene, int width, int height,
                           std::filesystem::path storeFile, const std::function<void()>& prepare,
                           const Engine::Settings& settings)
    : runtime({width, height}, std::move(storeFile)) {
    // Stored before `prepare` and the first scene run, so both already find the caller's settings.
    Engine::Settings::Of(runtime) = settings;
    Engine::Ads::Advertising::Of(runtime).Install(std::make_unique<Engine::Ads::HouseAds>(
        runtime, Engine::Ads::HouseAdSettings::From(settings), Content::HouseAdvert));
    // Meshes, textures and sounds are built here on several threads rather than on first use in play.
    Content::PrepareAssets();
    Content::RegisterScenes(runtime);
    // Must follow RegisterScenes, which supplies the names, and comes before `prepare`, so a wrong
    // name fails before the caller's hook has had any effect.
    if (!runtime.HasScene(firstScene)) throw std::invalid_argument("unknown scene '" + firstScene + "'");
    if (prepare) prepare();
    runtime.LoadScene(firstScene);
}

EngineSource::~EngineSource() {
    // Runs while the members are still whole: they are destroyed only after this body returns.
    runtime.Shutdown();
}

Engine::InputState& EngineSource::Input() {
    // The choice is made anew at each call, so a caller should ask again rather than keep the
    // reference across steps.
    return Engine::Ads::AdScreen::Of(runtime).Showing() ? advertInput : runtime.Input();
}

void EngineSource::Step(float deltaSeconds) {
    Engine::Ads::AdScreen& adverts = Engine::Ads::AdScreen::Of(runtime);
    advertChanged = false;
    if (adverts.Showing()) {
        advertInput.BeginFrame();
        const Engine::Vec2i size = runtime.ScreenSize();
        AdOverlay::Press(advertInput, adverts, size.x, size.y);
        // The advert was showing when this branch began, so if it is gone now the press has closed
        // it.
        advertChanged = !adverts.Showing();
    }
    // A failed step is cut short where it threw, but the advert check below still runs.
    try {
        runtime.Step(deltaSeconds);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("a behaviour failed: ") + e.what());
    }
    // Taken on screen right after the step that asked for it. Presses meant for the game before it
    // came up are not carried over to the advert.
    if (AdOverlay::Open(adverts)) {
        advertInput = Engine::InputState();
        advertChanged = true;
    }
}

// Appends to `out` without clearing it, so a fresh frame needs an empty FrameDraw. The size is
// used only by the advert overlay.
void EngineSource::Collect(FrameDraw& out, int width, int height) {
    const Engine::Scene& scene = runtime.GetScene();
    for (Engine::Camera* cam : Engine::Camera::AllCameras(scene)) {
        CameraDraw c;
        c.view = cam->ViewMatrix();
        c.projection = cam->ProjectionMatrix();
        c.eye = cam->Object().Position();
        c.viewport = cam->viewportRect;
        // SolidColor clears both colour and depth, Nothing clears neither, and any other flag
        // clears depth alone, keeping the colours already drawn.
        c.clearColour = cam->clearFlags == Engine::CameraClearFlags::SolidColor;
        c.clearDepth = cam->clearFlags != Engine::CameraClearFlags::Nothing;
        c.background = Colour(cam->backgroundColor);
        c.depth = cam->depth;
        c.cullingMask = int(cam->cullingMask);
        out.cameras.push_back(c);
    }
    for (Engine::MeshRenderer* r : Engine::MeshRenderer::Visible(scene)) {
        MeshDraw m;
        m.mesh = r->mesh;
        m.texture = r->texture;
        m.colour = Colour(r->color);
        m.model = r->Object().WorldMatrix();
        m.layer = r->Object().Layer();
        const Engine::Bounds b = r->LocalBounds();
        m.bounded = true;
        // The box stays in the mesh's own space; `model` has to be applied before it is compared
        // with a camera's view.
        m.localMin = b.Min();
        m.localMax = b.Max();
        out.meshes.push_back(std::move(m));
    }
    for (Engine::Canvas* canvas : Engine::Canvas::RootCanvases(scene)) {
        CanvasDraw c;
        c.worldSpace = canvas->renderMode == Engine::CanvasRenderMode::WorldSpace;
        // Matrix and scale are filled for both kinds of canvas; `worldSpace` tells the renderer
        // which one counts.
        c.canvasToWorld = canvas->CanvasToScreenOrWorld();
        c.scaleFactor = canvas->ScaleFactor();
        c.sortOrder = canvas->sortOrder;
        // Items keep the order of Graphics(), which becomes their back-to-front drawing order.
        for (Engine::Graphic* g : canvas->Graphics()) {
            UiDraw item;
            item.rect = g->CanvasRect();
            item.colour = Colour(g->color);
            if (auto* text = dynamic_cast<Engine::Text*>(g)) {
                if (text->text.empty()) continue;
                item.isText = true;
                item.text = text->text;
                item.fontSize = float(text->fontSize);
                Align(text->alignment, item.alignX, item.alignY);
            } else if (auto* image = dynamic_cast<Engine::Image*>(g)) {
                item.sprite = image->sprite;
            } else {
                continue; // a graphic kind the renderer does not know draws nothing
            }
            c.items.push_back(std::move(item));
        }
        out.canvases.push_back(std::move(c));
    }
    AdOverlay::Collect(Engine::Ads::AdScreen::Of(runtime), out, width, height);
}

void EngineSource::Mix(AudioDevice& audio) {
    for (const Engine::AudioEvent& e : runtime.Service<Engine::AudioEventQueue>().Take()) {
        auto it = channels.find(e.sourceId);
        // Any event for a known source ends its old entry, whatever its kind. The recorded channel
        // may be playing for another source by now, so it is stopped only while this source still
        // owns it.
        if (it != channels.end()) {
            // A source plays one clip at a time: a new start cuts off the old one.
            if (audio.PlayingOwner(it->second) == e.sourceId) audio.Stop(it->second);
            channels.erase(it);
        }
        if (e.kind == Engine::AudioEvent::Kind::Started) {
            const int ch = audio.Play(e.clip, e.volume, e.loop, e.sourceId);
            // A negative result means no channel was given; with nothing recorded, a later event
            // for this source has nothing to stop.
            if (ch >= 0) channels[e.sourceId] = ch;
        }
    }
}

} // namespace Frontend
