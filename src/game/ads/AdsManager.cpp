#include "game/ads/AdsManager.h"

#include "engine/ads/Advertising.h"
#include "engine/core/Ref.h"
#include "engine/util/Log.h"

namespace {

Engine::Ads::AdService* Service(Engine::Runtime& runtime) {
    return Engine::Ads::Advertising::Of(runtime).Service();
}

} // namespace

void AdsManager::Start() {
    // The load does not wait for the service to finish initialising.
    if (Engine::Ads::AdService* service = Service(GetRuntime())) service->Initialize([] {});
    LoadInterstitialAd();
}

void AdsManager::OnDestroy() {
    // The advert, loaded or on its way, goes with its game.
    if (loading) loading->Cancel();
    loading.reset();
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}

void AdsManager::LoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Engine::Log::Info("Loading the interstitial ad.");
    Engine::Ads::AdRequest request;
    request.keywords.push_back(keyword);
    Engine::Ads::AdService* service = Service(GetRuntime());
    if (!service) {
        const Engine::Ads::AdError none{"no advert service is installed"};
        OnLoaded(nullptr, &none);
        return;
    }
    if (loading) loading->Cancel();
    // A service that cannot cancel may still call back once this object has gone: the Ref reads null
    // then, and what it brings is destroyed unseen.
    loading =
        service->LoadInterstitial(_adUnitId, request,
                                  [self = Engine::Ref<AdsManager>(this)](Engine::Ads::InterstitialAdPtr ad,
                                                                         const Engine::Ads::AdError* error) {
                                      if (self)
                                          self->OnLoaded(ad, error);
                                      else if (ad)
                                          ad->Destroy();
                                  });
}

void AdsManager::OnLoaded(const Engine::Ads::InterstitialAdPtr& ad, const Engine::Ads::AdError* error) {
    loading.reset();
    if (!ad || error) {
        Engine::Log::Error("interstitial ad failed to load an ad with error : " +
                           (error ? error->ToString() : ""));
        if (ad) ad->Destroy();
        return;
    }
    const Engine::Ads::ResponseInfo* response = ad->GetResponseInfo();
    Engine::Log::Info("Interstitial ad loaded with response : " + (response ? response->ToString() : ""));
    interstitialAd = ad;
    RegisterEventHandlers(*ad);
}

void AdsManager::RegisterEventHandlers(Engine::Ads::InterstitialAd& ad) {
    // Tied to this behaviour, so that an advert outliving its game reports to no one.
    ad.OnAdFullScreenContentOpened.Subscribe(
        *this, [] { Engine::Log::Info("Interstitial ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed.Subscribe(
        *this, [] { Engine::Log::Info("Interstitial ad full screen content closed."); });
    ad.OnAdFullScreenContentFailed.Subscribe(*this, [](const Engine::Ads::AdError& error) {
        Engine::Log::Error("Interstitial ad failed to open full screen content with error : " +
                           error.ToString());
    });
}

void AdsManager::ShowAd() {
    if (!interstitialAd || !interstitialAd->CanShowAd()) {
        Engine::Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    Engine::Log::Info("Showing interstitial ad.");
    interstitialAd->Show();
}
