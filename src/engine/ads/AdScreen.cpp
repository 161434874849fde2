/*
 * Moves one full-screen advert through two slots: Present fills requested, Opened moves it to
 * showing, and Closed empties that. Reports are not called from these methods but queued in due,
 * which Deliver runs when the runtime raises FrameEnded.
 */
#include "engine/ads/AdScreen.h"

#include "engine/core/Runtime.h"

#include <utility>

namespace Engine::Ads {

AdScreen::AdScreen(Runtime& runtime)
    : runtime(runtime), subscription(runtime.FrameEnded().Subscribe([this] { Deliver(); })) {}

AdScreen::~AdScreen() {
    // The subscribed handler captures this, so it must be gone before the object is.
    runtime.FrameEnded().Unsubscribe(subscription);
}

AdScreen& AdScreen::Of(Runtime& runtime) {
    return runtime.Service<AdScreen>();
}

void AdScreen::Present(FullScreenContent content, Reports reports) {
    // A refusal is queued too, so failed does not run inside Present.
    auto refuse = [this, &reports](std::string why) {
        if (reports.failed)
            Post([failed = std::move(reports.failed), error = AdError{std::move(why)}] { failed(error); });
    };
    if (requested || showing) return refuse("another advert is on screen");
    if (!content.image || content.image->width <= 0 || content.image->height <= 0)
        return refuse("the advert has no picture to show");
    requested = Entry{std::move(content), std::move(reports)};
}

void AdScreen::Post(std::function<void()> call) {
    due.push_back(std::move(call));
}

void AdScreen::Opened() {
    if (!requested) return;
    showing = std::move(requested);
    // Moving out of an optional leaves it engaged; the reset is what empties the slot.
    requested.reset();
    if (showing->reports.opened) Post(showing->reports.opened);
}

void AdScreen::FailedToOpen(const AdError& error) {
    if (!requested) return;
    if (requested->reports.failed)
        Post([failed = std::move(requested->reports.failed), error] { failed(error); });
    requested.reset();
}

void AdScreen::Closed() {
    if (!showing) return;
    if (showing->reports.closed) Post(std::move(showing->reports.closed));
    showing.reset();
}

void AdScreen::Deliver() {
    // A report may present another advert, which posts again: that one waits for the next frame.
    for (auto& call : std::exchange(due, {})) call();
}

} // namespace Engine::Ads
