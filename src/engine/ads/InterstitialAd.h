#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/ResponseInfo.h"
#include "engine/core/Event.h"

#include <memory>

namespace Engine::Ads {

// A loaded full-screen advert. Its events are raised on the main thread during a frame step, never
// from inside Show and never from another thread.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    // False once it has been shown or destroyed.
    virtual bool CanShowAd() const = 0;
    // Asks for the advert layer and returns at once; Opened (or Failed) follows in a later frame step.
    virtual void Show() = 0;
    // Drops its handlers and any report still to come. What is already on screen stays until the
    // player closes it.
    virtual void Destroy() = 0;
    // Null when the service gave none.
    virtual const ResponseInfo* GetResponseInfo() const = 0;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;
};

using InterstitialAdPtr = std::shared_ptr<InterstitialAd>;

} // namespace Engine::Ads
