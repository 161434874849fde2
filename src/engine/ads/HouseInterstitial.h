#pragma once

#include "engine/ads/FullScreenContent.h"
#include "engine/ads/InterstitialAd.h"

#include <memory>

namespace Engine::Ads {

class AdScreen;

// A house advert: shown once on the advert layer, its events relayed from the layer's reports.
class HouseInterstitial : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitial> {
public:
    HouseInterstitial(AdScreen& screen, FullScreenContent content, ResponseInfo response);

    bool CanShowAd() const override { return !destroyed && !shown; }
    void Show() override;
    void Destroy() override;
    const ResponseInfo* GetResponseInfo() const override { return &response; }

    bool IsDestroyed() const { return destroyed; }
    const FullScreenContent& Content() const { return content; }

private:
    // Reports that come after Destroy are dropped.
    template <typename Raise>
    static auto Relay(std::weak_ptr<HouseInterstitial> advert, Raise raise);

    AdScreen& screen;
    FullScreenContent content;
    ResponseInfo response;
    bool shown = false;
    bool destroyed = false;
};

} // namespace Engine::Ads
