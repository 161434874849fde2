#include "game/ads/AdsManager.h"

#include "engine/util/Log.h"

void AdsManager::ShowAd() {
    Engine::Log::Error("Interstitial ad is not ready yet.");
}
