/*
 * Turns each request into a queued Load whose picture a job paints, and hands over the results
 * when the runtime raises FrameEnded. LoadInterstitial settles a failure at once but only stores
 * it, so errors wait as long as adverts do. DeliverDue picks the loads that are ready and has Make
 * turn each into an advert or an error. The queues and the random draws have no lock, so the calls
 * belong on the main thread.
 */
#include "engine/ads/HouseAds.h"

#include "engine/ads/AdScreen.h"
#include "engine/ads/HouseInterstitial.h"
#include "engine/core/Runtime.h"
#include "engine/util/Jobs.h"

#include <chrono>
#include <exception>
#include <utility>

namespace Engine::Ads {

namespace {

// Two keywords a and b give "a", "b" with the quotes; an empty list gives the word none.
std::string Keywords(const AdRequest& request) {
    std::string list;
    for (const std::string& k : request.keywords) list += (list.empty() ? "\"" : ", \"") + k + "\"";
    return list.empty() ? "none" : list;
}

} // namespace

// A seed of 0 is replaced by one from random_device, so only another seed makes the failures
// repeatable.
HouseAds::HouseAds(Runtime& runtime, HouseAdSettings settings, Catalogue catalogue)
    : runtime(runtime), settings(settings), catalogue(std::move(catalogue)),
      draws(settings.seed ? settings.seed : std::random_device()()),
      subscription(runtime.FrameEnded().Subscribe([this] { DeliverDue(); })) {}

// Loads still queued are dropped without a call to their onLoaded.
HouseAds::~HouseAds() {
    runtime.FrameEnded().Unsubscribe(subscription);
    WaitForWorkers();
}

void HouseAds::WaitForWorkers() {
    // A load that failed at the request has no job, and waiting on its empty future would be
    // undefined.
    for (Load& load : loads)
        if (load.made.valid()) load.made.wait();
}

void HouseAds::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) initialising.push_back(std::move(onInitialized));
}

std::shared_ptr<AdLoad> HouseAds::LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                                   LoadCompleted onLoaded) {
    Load load;
    load.handle = std::make_shared<AdLoad>();
    load.onLoaded = std::move(onLoaded);
    load.unitId = adUnitId;
    load.keywords = Keywords(request);
    load.serial = serial++;
    // A request at 10.0 s with a delay of 1.0 is due at 11.0.
    load.dueAt = runtime.GetClock().unscaledNow + settings.loadDelaySeconds;
    // Drawn on the main thread, so that a seed gives the same failures however the workers run.
    const bool fails = std::uniform_real_distribution<double>(0.0, 1.0)(draws) < settings.failureRate;
    if (adUnitId.empty())
        load.error = AdError{"no advert unit id is set"};
    else if (fails)
        load.error = AdError{"no fill (house adverts fail a set share of loads, for testing)"};
    else if (!catalogue)
        load.error = AdError{"house adverts have no catalogue"};
    else
        // The worker gets its own copies of the request and the catalogue and shares nothing else.
        load.made = StartJob([paint = catalogue, request, n = load.serial] { return paint(request, n); });
    // Copied before the move, which leaves load without its handle.
    auto handle = load.handle;
    loads.push_back(std::move(load));
    return handle;
}

std::shared_ptr<HouseInterstitial> HouseAds::Make(Load& load, std::optional<AdError>& error) {
    error = load.error;
    if (error) return nullptr;
    try {
        // An exception from the painter comes out of get here and becomes an error below. The
        // future is used up by this, so Make can run only once for a load.
        std::optional<FullScreenContent> content = load.made.get();
        if (!content || !content->image) {
            error = AdError{"no house advert fits the keywords " + load.keywords};
            return nullptr;
        }
        ResponseInfo response{"house adverts",
                              "unit " + load.unitId + ", advert " + std::to_string(load.serial)};
        return std::make_shared<HouseInterstitial>(AdScreen::Of(runtime), std::move(*content),
                                                   std::move(response));
    } catch (const std::exception& e) {
        error = AdError{std::string("the house advert could not be made: ") + e.what()};
        return nullptr;
    }
}

void HouseAds::DeliverDue() {
    for (auto& call : std::exchange(initialising, {})) call();
    const double now = runtime.GetClock().unscaledNow;
    // Taken out first: a completion may ask for another load, which waits for a later frame.
    std::vector<Load> ready;
    for (auto it = loads.begin(); it != loads.end();) {
        // A deferred paint (no threads in the browser) runs on delivery, in this thread.
        const bool painted =
            !it->made.valid() || it->made.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
        // Cancelling skips the delay but not the painting: the load stays queued until its worker
        // has finished.
        if (painted && (now >= it->dueAt || it->handle->IsCancelled())) {
            ready.push_back(std::move(*it));
            it = loads.erase(it);
        } else {
            ++it;
        }
    }
    for (Load& load : ready) {
        std::optional<AdError> error;
        std::shared_ptr<HouseInterstitial> advert = Make(load, error);
        // Tested after the pass has begun because an earlier completion may have cancelled this
        // load; its advert is then destroyed, not delivered.
        if (load.handle->IsCancelled()) {
            if (advert) advert->Destroy();
            continue;
        }
        // The error is a local, so its pointer is valid only during the call.
        if (load.onLoaded) load.onLoaded(advert, error ? &*error : nullptr);
    }
}

} // namespace Engine::Ads
