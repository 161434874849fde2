#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/FullScreenContent.h"
#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Engine::Ads {

// The advert layer: one full-screen advert at a time over whatever scene runs, kept across scene
// loads until the player closes it. An advert asks for it with Present; the front end takes the
// request, draws it and reports what happened. Reports reach the advert at the end of the next
// frame step, so the advert hears of them in the frame loop like everything else. Main thread only.
class AdScreen {
public:
    struct Reports {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const AdError&)> failed;
    };

    explicit AdScreen(Runtime& runtime);
    ~AdScreen();
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    static AdScreen& Of(Runtime& runtime);

    // Refused (failed is reported) while another advert is asked for or on screen, or with no picture.
    void Present(FullScreenContent content, Reports reports);
    // Runs `call` at the end of the next frame step.
    void Post(std::function<void()> call);

    // The front end's side. Requested: waiting to be drawn; Showing: on screen.
    const FullScreenContent* Requested() const { return requested ? &requested->content : nullptr; }
    const FullScreenContent* Showing() const { return showing ? &showing->content : nullptr; }
    void Opened();
    void FailedToOpen(const AdError& error);
    void Closed();

private:
    struct Entry {
        FullScreenContent content;
        Reports reports;
    };
    void Deliver();

    Runtime& runtime;
    Event<>::Id subscription;
    std::optional<Entry> requested;
    std::optional<Entry> showing;
    std::vector<std::function<void()>> due;
};

} // namespace Engine::Ads
