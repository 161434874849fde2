#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/AdLoad.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/InterstitialAd.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Ads {

// An advertising network as the game uses it. A phone build puts the network's own SDK behind this;
// the desktop build ships house adverts. Every callback runs on the main thread during a frame step,
// never from inside the call that asked for it and never from a worker thread.
class AdService {
public:
    // The advert on success, or an error (the advert then is null).
    using LoadCompleted = std::function<void(InterstitialAdPtr advert, const AdError* error)>;

    virtual ~AdService() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::shared_ptr<AdLoad> LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                                     LoadCompleted onLoaded) = 0;
};

} // namespace Engine::Ads
