/*
 * Follows a house advert from the request, through painting on a worker thread, to delivery on the
 * main thread and display on the ad layer. The fixture supplies a small catalogue steered by
 * keywords and records what the load callback receives. Tests first wait for the workers and then
 * step frames, because a delivery needs both a finished painting and a delay that has passed on
 * the virtual clock. The second fixture begins with a loaded advert and plays the front end, whose
 * reports reach the advert's events only in a later frame step.
 */
#include "engine/ads/HouseAds.h"
#include "engine/ads/AdScreen.h"
#include "engine/headless/Headless.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Ads::AdError;
using Engine::Ads::AdRequest;
using Engine::Ads::FullScreenContent;
using Engine::Ads::InterstitialAdPtr;

// Where the catalogue ran: it is called on the worker.
struct PaintLog {
    // Guards the list below, since the catalogue appends to it from worker threads.
    std::mutex mutex;
    std::vector<std::thread::id> threads;
};

// The house adverts on the virtual clock. The workers' painting is real; tests wait for it with
// WaitForWorkers and then step frames, so that when a delivery happens depends on the clock alone.
class HouseAdsTest : public testing::Test {
public:
    // In seconds. Tests stop 0.05 s short of it and then go 0.05 s past it, so that rounding to
    // whole frames cannot decide the outcome.
    static constexpr double Delay = 0.5;

    // The settings are the delay, the share of loads that fail and the seed for drawing those
    // failures. By default nothing fails by chance.
    Engine::Ads::HouseAds& Make(Engine::Ads::HouseAdSettings settings = {Delay, 0.0, 7}) {
        // The catalogue captures this copy of the shared pointer and not the fixture, so the log
        // lives as long as the catalogue does.
        auto log = paints;
        // On a repeated call the new object is built first; the assignment then destroys the old
        // one.
        ads = std::make_unique<Engine::Ads::HouseAds>(
            runtime, settings,
            [log](const AdRequest& request, std::uint64_t serial) -> std::optional<FullScreenContent> {
                {
                    std::lock_guard guard(log->mutex);
                    log->threads.push_back(std::this_thread::get_id());
                }
                // The keywords steer the outcome: "tips" first gives an advert, "tips" followed by
                // "broken" throws, and an empty list or another first word finds nothing.
                if (request.keywords.empty() || request.keywords[0] != "tips") return std::nullopt;
                if (request.keywords.size() > 1 && request.keywords[1] == "broken")
                    throw std::runtime_error("boom");
                auto image = std::make_shared<Engine::Texture>();
                image->width = 4;
                image->height = 2;
                // 4 by 2 pixels with 4 bytes each make 32 bytes.
                image->rgba.assign(4 * 2 * 4, 200);
                // The serial number in the caption tells adverts apart: the first load after Make
                // yields "tip 0".
                return FullScreenContent{image, "tip " + std::to_string(serial)};
            });
        return *ads;
    }

    struct Result {
        int calls = 0;
        InterstitialAdPtr advert;
        std::optional<std::string> error;
        std::thread::id thread;
        std::uint64_t frame = 0;
    };
    // The result is shared between the caller and the callback, so it stays valid whichever of
    // them lets go first. Only the newest load's handle is kept, which is the one the cancelling
    // test uses.
    std::shared_ptr<Result> Load(const std::string& unit, std::vector<std::string> keywords) {
        auto result = std::make_shared<Result>();
        handle = ads->LoadInterstitial(unit, AdRequest{std::move(keywords)},
                                       [result, this](InterstitialAdPtr advert, const AdError* error) {
                                           ++result->calls;
                                           result->advert = advert;
                                           // The error pointer is null on success. Its text is
                                           // copied because the pointer is only handed in for the
                                           // call.
                                           if (error) result->error = error->ToString();
                                           result->thread = std::this_thread::get_id();
                                           result->frame = runtime.GetClock().frameCount;
                                       });
        return result;
    }
    Engine::Ads::AdScreen& Layer() { return Engine::Ads::AdScreen::Of(runtime); }

    // Declared before ads, which is built on it: members are destroyed in reverse order, so the
    // adverts go before the runtime.
    Engine::Headless runtime;
    std::shared_ptr<PaintLog> paints = std::make_shared<PaintLog>();
    std::unique_ptr<Engine::Ads::HouseAds> ads;
    std::shared_ptr<Engine::Ads::AdLoad> handle;
};

TEST_F(HouseAdsTest, AnAdvertIsPaintedOnAWorkerAndDeliveredOnTheMainThreadOnceItsDelayHasPassed) {
    Make();
    auto result = Load("unit-7", {"tips"});
    EXPECT_EQ(result->calls, 0) << "never from inside the request";
    ads->WaitForWorkers();
    // The clock stands at about 0.45 s here, with the painting already done. Only the delay can be
    // holding the delivery back.
    runtime.Advance(Delay - 0.05);
    EXPECT_EQ(result->calls, 0) << "painted, but not due";
    runtime.Advance(0.1);
    ASSERT_EQ(result->calls, 1);
    ASSERT_TRUE(result->advert);
    EXPECT_FALSE(result->error);
    EXPECT_EQ(result->thread, std::this_thread::get_id());
    // One entry means the catalogue ran once for this load, and the next check shows that it was
    // not on the main thread.
    ASSERT_EQ(paints->threads.size(), 1u);
    EXPECT_NE(paints->threads[0], std::this_thread::get_id());
    ASSERT_NE(result->advert->GetResponseInfo(), nullptr);
    EXPECT_EQ(result->advert->GetResponseInfo()->ToString(), "house adverts (unit unit-7, advert 0)");
    EXPECT_TRUE(result->advert->CanShowAd());
    runtime.Advance(1.0);
    EXPECT_EQ(result->calls, 1);
    EXPECT_EQ(ads->LoadsInFlight(), 0u);
}

TEST_F(HouseAdsTest, TheDelayRunsOnRealTimeSoAPausedGameStillGetsItsAdvert) {
    Make();
    // Game time stands still at scale 0, so a delay measured in it would never pass.
    runtime.SetTimeScale(0);
    auto result = Load("unit-7", {"tips"});
    ads->WaitForWorkers();
    runtime.Advance(Delay + 0.05);
    EXPECT_EQ(result->calls, 1);
    EXPECT_TRUE(result->advert);
}

TEST_F(HouseAdsTest, ALoadThatCannotBeFilledFailsWithItsReasonAfterTheSameDelay) {
    struct Case {
        const char* what;
        std::string unit;
        std::vector<std::string> keywords;
        double failureRate;
        std::string error;
    } cases[] = {
        {"no unit id", "", {"tips"}, 0.0, "no advert unit id is set"},
        {"no advert for the keyword",
         "u",
         {"shoes", "hats"},
         0.0,
         "no house advert fits the keywords \"shoes\", \"hats\""},
        {"no keyword", "u", {}, 0.0, "no house advert fits the keywords none"},
        {"the catalogue fails", "u", {"tips", "broken"}, 0.0, "the house advert could not be made: boom"},
        {"a drawn failure",
         "u",
         {"tips"},
         1.0,
         "no fill (house adverts fail a set share of loads, for testing)"},
    };
    // The callback must stay silent before the delay in each case, even where the load is hopeless
    // from the start, such as an empty unit id. Callers thus meet failures with the same timing as
    // successes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make({Delay, c.failureRate, 7});
        auto result = Load(c.unit, c.keywords);
        ads->WaitForWorkers();
        runtime.Advance(Delay - 0.05);
        EXPECT_EQ(result->calls, 0);
        runtime.Advance(0.1);
        ASSERT_EQ(result->calls, 1);
        EXPECT_FALSE(result->advert);
        EXPECT_EQ(result->error, c.error);
    }
}

TEST_F(HouseAdsTest, TheFailureRateDrawsTheSameFailuresFromTheSameSeed) {
    auto pattern = [this](std::uint32_t seed) {
        // A fresh HouseAds starts the draw again from the seed. With a delay of 0, a single frame
        // step after the workers finish is enough for delivery.
        Make({0.0, 0.5, seed});
        std::vector<std::shared_ptr<Result>> results;
        for (int i = 0; i < 24; ++i) results.push_back(Load("u", {"tips"}));
        ads->WaitForWorkers();
        runtime.StepFrames(1);
        std::string failed;
        for (const auto& r : results) failed += r->error ? 'x' : '.';
        return failed;
    };
    const std::string first = pattern(11);
    EXPECT_EQ(pattern(11), first);
    // Both outcomes must occur among the 24 loads; otherwise equal patterns would prove nothing
    // about the draw.
    EXPECT_NE(first.find('x'), std::string::npos) << first;
    EXPECT_NE(first.find('.'), std::string::npos) << first;
}

TEST_F(HouseAdsTest, ACancelledLoadDeliversNothing) {
    Make();
    auto result = Load("u", {"tips"});
    // Cancelled before the painting is waited for and before the delay is over, so neither of them
    // may bring the callback back. The load must also leave the count of loads in flight.
    handle->Cancel();
    ads->WaitForWorkers();
    runtime.Advance(Delay + 0.1);
    EXPECT_EQ(result->calls, 0);
    EXPECT_EQ(ads->LoadsInFlight(), 0u);
}

TEST_F(HouseAdsTest, InitialisingCompletesInTheNextFrameStep) {
    Make();
    int initialised = 0;
    ads->Initialize([&] { ++initialised; });
    EXPECT_EQ(initialised, 0);
    runtime.StepFrames(1);
    EXPECT_EQ(initialised, 1);
}

// The advert shown on the layer, the front end's reports played by the test.
class HouseAdvertShown : public HouseAdsTest {
public:
    // A fatal assertion in here makes gtest skip the test body, so the tests may use advert
    // without checking it. The load needs a frame step even with no delay, since delivery happens
    // only there.
    void SetUp() override {
        Make({0.0, 0.0, 7});
        auto result = Load("u", {"tips"});
        ads->WaitForWorkers();
        runtime.StepFrames(1);
        ASSERT_TRUE(result->advert);
        advert = result->advert;
        advert->OnAdFullScreenContentOpened.Subscribe([this] { events.push_back("opened"); });
        advert->OnAdFullScreenContentClosed.Subscribe([this] { events.push_back("closed"); });
        advert->OnAdFullScreenContentFailed.Subscribe(
            [this](const AdError& e) { events.push_back("failed: " + e.ToString()); });
    }

    InterstitialAdPtr advert;
    std::vector<std::string> events;
};

TEST_F(HouseAdvertShown, ItGoesOnTheLayerAndHearsOpenedAndClosedInTheFrameStepsAfterTheReports) {
    advert->Show();
    EXPECT_FALSE(advert->CanShowAd()) << "a house advert is shown once";
    // Show only places a request on the layer. The content counts as showing once the front end
    // has reported Opened.
    ASSERT_NE(Layer().Requested(), nullptr);
    EXPECT_EQ(Layer().Requested()->caption, "tip 0");

    // The report does not call the handlers itself; the event is held until the next frame step.
    Layer().Opened();
    EXPECT_TRUE(events.empty());
    runtime.StepFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    ASSERT_NE(Layer().Showing(), nullptr);

    Layer().Closed();
    runtime.StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(Layer().Showing(), nullptr);

    // A second Show does not throw. It reports through the failed event and leaves no new request
    // on the layer.
    advert->Show();
    runtime.StepFrames(1);
    EXPECT_EQ(events.back(), "failed: the advert has already been shown");
    EXPECT_EQ(Layer().Requested(), nullptr);
}

TEST_F(HouseAdvertShown, TheFrontEndsRefusalIsReportedAsAFailureToOpen) {
    advert->Show();
    // A refusal takes the request off the layer, which is free again without a Closed report.
    Layer().FailedToOpen(AdError{"the window is hidden"});
    runtime.StepFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed: the window is hidden"});
    EXPECT_EQ(Layer().Requested(), nullptr);
    EXPECT_EQ(Layer().Showing(), nullptr);
}

TEST_F(HouseAdvertShown, DestroyedItHearsNothingMoreButStaysOnScreenUntilClosed) {
    advert->Show();
    // Destroy cuts the link to the handlers, while the layer keeps the content for itself. The
    // front end can therefore still open, display and close it.
    advert->Destroy();
    EXPECT_FALSE(advert->CanShowAd());
    Layer().Opened();
    runtime.StepFrames(1);
    ASSERT_NE(Layer().Showing(), nullptr);
    EXPECT_EQ(Layer().Showing()->caption, "tip 0");
    Layer().Closed();
    runtime.StepFrames(1);
    EXPECT_EQ(Layer().Showing(), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(HouseAdvertShown, TheLayerHoldsOneAdvertAtATime) {
    auto second = Load("u", {"tips"});
    ads->WaitForWorkers();
    runtime.StepFrames(1);
    ASSERT_TRUE(second->advert);
    std::vector<std::string> secondEvents;
    second->advert->OnAdFullScreenContentFailed.Subscribe(
        [&](const AdError& e) { secondEvents.push_back(e.ToString()); });

    advert->Show();
    // The layer is taken as soon as the first advert is requested, even though it was never
    // opened. The second Show fails and must not replace "tip 0".
    second->advert->Show();
    runtime.StepFrames(1);
    EXPECT_EQ(secondEvents, std::vector<std::string>{"another advert is on screen"});
    ASSERT_NE(Layer().Requested(), nullptr);
    EXPECT_EQ(Layer().Requested()->caption, "tip 0");
}

} // namespace
