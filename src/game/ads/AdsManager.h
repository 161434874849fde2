#pragma once

#include "engine/ads/AdLoad.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>

// The game scene's interstitial advert: one requested when the scene first runs, shown when the player
// leaves the game (GameManager calls ShowAd). Nothing is retried: the next game scene brings the next
// advert. Whatever the advert service reports after this object has gone is dropped.
class AdsManager : public Engine::Behaviour {
public:
    // Settings, filled by the scene from the build's settings.
    std::string _adUnitId;
    std::string keyword; // the request's one keyword

    // The advert once it has loaded; none before that and after a failed load.
    Engine::Ads::InterstitialAdPtr interstitialAd;

    void Start() override;
    void OnDestroy() override;

    void LoadInterstitialAd();
    void ShowAd();
    void RegisterEventHandlers(Engine::Ads::InterstitialAd& ad);

private:
    void OnLoaded(const Engine::Ads::InterstitialAdPtr& ad, const Engine::Ads::AdError* error);

    std::shared_ptr<Engine::Ads::AdLoad> loading;
};
