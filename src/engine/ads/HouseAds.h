#pragma once

#include "engine/ads/AdService.h"
#include "engine/ads/FullScreenContent.h"
#include "engine/ads/HouseAdSettings.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Engine::Ads {

class HouseInterstitial;

// The advert service the desktop build ships: the game's own adverts. Each load makes its advert on a
// worker thread (the catalogue paints the picture) and is delivered on the main thread at the end of
// the first frame step that comes both after the worker has finished and `loadDelaySeconds` of
// unscaled time after the request. The worker only computes; nothing it touches is shared.
class HouseAds : public AdService {
public:
    // What to show for a request, or nothing when no advert fits its keywords. Runs on a worker
    // thread, so it must touch nothing shared; `serial` counts the loads, for variety.
    using Catalogue =
        std::function<std::optional<FullScreenContent>(const AdRequest& request, std::uint64_t serial)>;

    HouseAds(Runtime& runtime, HouseAdSettings settings, Catalogue catalogue);
    // Waits for workers still painting.
    ~HouseAds() override;
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    void Initialize(std::function<void()> onInitialized) override;
    // An empty unit id, a request the catalogue has nothing for, or a drawn failure completes with an
    // error, after the same delay as an advert would.
    std::shared_ptr<AdLoad> LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                             LoadCompleted onLoaded) override;

    // Loads not yet delivered or dropped.
    std::size_t LoadsInFlight() const { return loads.size(); }
    // Blocks until every worker has finished; the deliveries still wait for their frame step. For tests,
    // which then step the virtual clock instead of waiting on the wall clock.
    void WaitForWorkers();

private:
    struct Load {
        std::shared_ptr<AdLoad> handle;
        LoadCompleted onLoaded;
        std::string unitId;
        std::string keywords; // for the error when nothing fits
        std::uint64_t serial = 0;
        double dueAt = 0;
        std::optional<AdError> error;
        std::future<std::optional<FullScreenContent>> made;
    };
    void DeliverDue();
    // The advert, or the error that says why there is none.
    std::shared_ptr<HouseInterstitial> Make(Load& load, std::optional<AdError>& error);

    Runtime& runtime;
    HouseAdSettings settings;
    Catalogue catalogue;
    std::mt19937 draws;
    std::uint64_t serial = 0;
    std::vector<std::function<void()>> initialising;
    std::vector<Load> loads;
    Event<>::Id subscription;
};

} // namespace Engine::Ads
