#pragma once

#include "engine/core/Behaviour.h"

// The game scene's interstitial advert. No advertising service is wired in yet, so an advert is
// never ready and leaving the game says so.
class AdsManager : public Engine::Behaviour {
public:
    void ShowAd();
};
