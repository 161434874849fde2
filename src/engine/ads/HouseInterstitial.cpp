/*
 * Shows a house advert once on the advert layer and turns the layer's reports into the advert's
 * events. Show hands the screen three callbacks built by Relay, which hold the advert weakly, so a
 * pending report neither keeps it alive nor reaches it after Destroy.
 */
#include "engine/ads/HouseInterstitial.h"

#include "engine/ads/AdScreen.h"

#include <utility>

namespace Engine::Ads {

HouseInterstitial::HouseInterstitial(AdScreen& screen, FullScreenContent content, ResponseInfo response)
    : screen(screen), content(std::move(content)), response(std::move(response)) {}

template <typename Raise>
auto HouseInterstitial::Relay(std::weak_ptr<HouseInterstitial> advert, Raise raise) {
    return [advert = std::move(advert), raise](auto&&... args) {
        // The lock keeps the advert alive through the raise, even if a handler drops the last
        // other reference.
        if (auto live = advert.lock(); live && !live->destroyed) raise(*live, args...);
    };
}

void HouseInterstitial::Show() {
    if (destroyed) return;
    // Empty unless a shared_ptr owns the advert; every relay would then do nothing.
    const std::weak_ptr<HouseInterstitial> self = weak_from_this();
    if (shown) {
        // Posted rather than raised here, so the caller never gets Failed from inside Show.
        screen.Post([relay = Relay(self, [](HouseInterstitial& a) {
                         a.OnAdFullScreenContentFailed.Raise(AdError{"the advert has already been shown"});
                     })] { relay(); });
        return;
    }
    shown = true;
    AdScreen::Reports reports;
    reports.opened = Relay(self, [](HouseInterstitial& a) { a.OnAdFullScreenContentOpened.Raise(); });
    reports.closed = Relay(self, [](HouseInterstitial& a) { a.OnAdFullScreenContentClosed.Raise(); });
    reports.failed =
        Relay(self, [](HouseInterstitial& a, const AdError& e) { a.OnAdFullScreenContentFailed.Raise(e); });
    screen.Present(content, std::move(reports));
}

void HouseInterstitial::Destroy() {
    destroyed = true;
    OnAdFullScreenContentOpened.Clear();
    OnAdFullScreenContentClosed.Clear();
    OnAdFullScreenContentFailed.Clear();
}

} // namespace Engine::Ads
