/*
 * Checks how a game requests, shows and lets go of its interstitial advert, as seen from the
 * advert service's records and from the log. Each service is installed in the runtime before a
 * game starts, because starting a game is what sends the load request. A test sets how the service
 * should behave, starts a game, moves the virtual clock on and compares the requests, the advert's
 * state and the log lines. The scripted service counts its loading in frames, while the house
 * adverts paint on a worker thread that the virtual clock does not drive and that has to be waited
 * for.
 */
#include "content/HouseAdverts.h"
#include "engine/ads/AdScreen.h"
#include "engine/ads/Advertising.h"
#include "engine/ads/HouseAds.h"
#include "engine/util/Settings.h"
#include "game/ads/AdsManager.h"
#include "support/GameSceneFixture.h"
#include "support/ScriptedAdService.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Line = Engine::LogLine;

// The tests compare whole messages, so these texts must match the game's log to the letter.
constexpr const char* Loading = "Loading the interstitial ad.";
constexpr const char* NotReady = "Interstitial ad is not ready yet.";
constexpr const char* Showing = "Showing interstitial ad.";

// The game scene with an advert service that loads when the test says, as the menu would reach it.
class Adverts : public GameSceneFixture {
public:
    Adverts() {
        // Both settings have to be in place before a game starts, since the first load request is
        // expected to carry them.
        Engine::Settings& settings = Engine::Settings::Of(runtime);
        settings.Set("ads.unitId", "unit-under-test");
        settings.Set("ads.keyword", "chess");
        auto scripted = std::make_unique<ScriptedAdService>(runtime);
        // The raw pointer is taken before the move, because Install receives the ownership and
        // leaves scripted null.
        service = scripted.get();
        Engine::Ads::Advertising::Of(runtime).Install(std::move(scripted));
    }

    // The log lines of the advert flow, in order.
    std::vector<Line> AdvertLines() const {
        std::vector<Line> found;
        // The search text drops the first letter so that one case-sensitive search finds both
        // "Interstitial ad loaded" and "interstitial ad failed to load".
        for (const Line& line : log.Lines())
            if (line.message.find("nterstitial ad") != std::string::npos) found.push_back(line);
        return found;
    }
    // Loads are numbered from 0 in the order they were requested. A load that was never made or
    // has brought no advert throws, which fails the test with a message where a blind dereference
    // would be undefined behaviour.
    ScriptedAdService::Advert& LoadedAdvert(std::size_t load = 0) {
        if (load >= service->loads.size() || !service->loads[load].advert)
            throw std::logic_error("load " + std::to_string(load) + " has brought no advert");
        return *service->loads[load].advert;
    }

    // Not owned: the service belongs to the runtime's Advertising once the constructor has run.
    ScriptedAdService* service = nullptr;
};

TEST_F(Adverts, AGameAsksForOneAdvertForItsUnitWithTheOneKeywordAndNeverAgain) {
    service->framesToLoad = 10;
    StartTwoPlayers();
    EXPECT_EQ(service->initialisations, 1);
    // This is an ASSERT because the next lines index loads[0].
    ASSERT_EQ(service->loads.size(), 1u);
    EXPECT_EQ(service->loads[0].unitId, "unit-under-test");
    EXPECT_EQ(service->loads[0].request.keywords, std::vector<std::string>{"chess"});

    runtime.Advance(3.0);
    // Neither the finished load nor the time that passes after it may lead to a second request.
    EXPECT_EQ(service->loads.size(), 1u);
    // The whole list is compared, so an extra, missing or reordered line fails too. The number in
    // the response is one above the load's index: load 0 reports (1) and load 1 reports (2).
    EXPECT_EQ(AdvertLines(),
              (std::vector<Line>{{LogLevel::Info, Loading},
                                 {LogLevel::Info, "Interstitial ad loaded with response : scripted (1)"}}));
    // The addresses are compared: the manager must hold the very advert that the service
    // delivered, not just some advert.
    EXPECT_EQ(Game().AdsManager->interstitialAd.get(), &LoadedAdvert());
}

TEST_F(Adverts, LeavingBeforeTheAdvertHasLoadedShowsNoneAndLeavesAtOnce) {
    // The load is made long enough to be still under way when the start is over and Menu is
    // pressed.
    service->framesToLoad = 600;
    StartTwoPlayers();
    WaitForStart();
    // Only the address is kept, to tell after the scene change whether another manager has taken
    // over.
    GameManager* first = &Game();
    log.Clear();

    ASSERT_TRUE(Press("Menu"));
    // The error is expected from the press itself, before any frame runs; the new game appears
    // only with the next step.
    EXPECT_EQ(AdvertLines(), (std::vector<Line>{{LogLevel::Error, NotReady}}));
    runtime.StepFrames(1);
    EXPECT_NE(&Game(), first);
    EXPECT_TRUE(Game().Moves().empty());
}

TEST_F(Adverts, AnAdvertCompletingAfterItsGameHasGoneIsDroppedAndDestroyed) {
    service->framesToLoad = 60;
    StartTwoPlayers();
    runtime.Advance(0.5);
    ASSERT_TRUE(Press("Menu"));
    runtime.StepFrames(1);
    ASSERT_EQ(service->loads.size(), 2u) << "the next game asks for its own";
    // Cancelling does not stop the scripted service: it still delivers this load further down, and
    // that late delivery is the case under test.
    EXPECT_TRUE(service->loads[0].handle->IsCancelled());
    log.Clear();

    // The first load comes back to a manager that has gone; the second is still on its way.
    runtime.Advance(0.5);
    // These two asserts pin the moment between the deliveries. The first load has had its 60
    // frames, while the second, requested half a second later, has not.
    ASSERT_TRUE(service->loads[0].delivered);
    ASSERT_FALSE(service->loads[1].delivered);
    // An advert that arrives too late has to be destroyed, since no manager is left to do it. It
    // must also write no log line and must not end up in the next game's manager.
    EXPECT_TRUE(LoadedAdvert(0).destroyed);
    EXPECT_TRUE(AdvertLines().empty());
    EXPECT_EQ(Game().AdsManager->interstitialAd, nullptr);

    runtime.Advance(0.5);
    EXPECT_EQ(AdvertLines(),
              (std::vector<Line>{{LogLevel::Info, "Interstitial ad loaded with response : scripted (2)"}}));
    EXPECT_EQ(Game().AdsManager->interstitialAd.get(), &LoadedAdvert(1));
}

TEST_F(Adverts, ALoadedAdvertIsShownWhenThePlayerLeavesAndGoesWithItsGame) {
    service->framesToLoad = 10;
    StartTwoPlayers();
    WaitForStart();
    // Clearing here drops the loading lines, so the comparison below covers just what leaving
    // writes.
    log.Clear();

    ASSERT_TRUE(Press("Menu"));
    EXPECT_EQ(AdvertLines(), (std::vector<Line>{{LogLevel::Info, Showing}}));
    // The advert is shown within the press and must outlive it. It is destroyed only in the
    // following frame, when its game goes.
    EXPECT_EQ(LoadedAdvert().shows, 1);
    EXPECT_FALSE(LoadedAdvert().destroyed);
    runtime.StepFrames(1);
    EXPECT_TRUE(LoadedAdvert().destroyed);
}

TEST_F(Adverts, AFailedLoadIsLoggedWithItsErrorAndNotRetried) {
    service->framesToLoad = 10;
    service->failWith = "no fill for this unit";
    StartTwoPlayers();
    // Three seconds are far more than the ten frames of the load, which leaves time for a retry to
    // show up in the count.
    runtime.Advance(3.0);
    EXPECT_EQ(service->loads.size(), 1u);
    EXPECT_EQ(
        AdvertLines(),
        (std::vector<Line>{
            {LogLevel::Info, Loading},
            {LogLevel::Error, "interstitial ad failed to load an ad with error : no fill for this unit"}}));
    // A failed load leaves the manager without an advert, so leaving reports the same "not ready"
    // error as a load that is still under way.
    EXPECT_EQ(Game().AdsManager->interstitialAd, nullptr);
    log.Clear();
    ASSERT_TRUE(Press("Menu"));
    EXPECT_EQ(AdvertLines(), (std::vector<Line>{{LogLevel::Error, NotReady}}));
}

TEST_F(Adverts, ShowingAgainAsksTheServiceEachTimeAndNeverRequestsAnother) {
    service->framesToLoad = 10;
    StartTwoPlayers();
    WaitForStart();
    AdsManager& ads = *Game().AdsManager;
    log.Clear();

    // Four calls give three shows: the third finds the advert not showable and logs the error
    // instead. A show does not use the advert up, and a refusal does not discard it, so the fourth
    // call succeeds with the same advert.
    ads.ShowAd();
    ads.ShowAd();
    LoadedAdvert().showable = false;
    ads.ShowAd();
    LoadedAdvert().showable = true;
    ads.ShowAd();
    // The wait gives a request for a replacement the time to appear, before the count of loads is
    // checked.
    runtime.Advance(2.0);
    EXPECT_EQ(LoadedAdvert().shows, 3);
    EXPECT_EQ(AdvertLines(), (std::vector<Line>{{LogLevel::Info, Showing},
                                                {LogLevel::Info, Showing},
                                                {LogLevel::Error, NotReady},
                                                {LogLevel::Info, Showing}}));
    EXPECT_EQ(service->loads.size(), 1u);
}

TEST_F(Adverts, TheNextLevelShowsTheFinishingGamesAdvertAndTheNextGameRequestsItsOwn) {
    service->framesToLoad = 10;
    StartOnePlayer(2, true);
    WaitForStart();
    log.Clear();

    // The advert is shown inside this call, while the finishing game still exists. The new level,
    // 3 after 2, and the next request are checked after the frame that changes the game.
    Game().NextLevel(true);
    EXPECT_EQ(LoadedAdvert(0).shows, 1);
    runtime.StepFrames(1);
    EXPECT_EQ(GameManager::level, 3);
    EXPECT_TRUE(LoadedAdvert(0).destroyed);
    ASSERT_EQ(service->loads.size(), 2u);
    runtime.Advance(0.5);
    // The order matters: the old game's advert is shown before the new game starts loading its
    // own.
    EXPECT_EQ(AdvertLines(),
              (std::vector<Line>{{LogLevel::Info, Showing},
                                 {LogLevel::Info, Loading},
                                 {LogLevel::Info, "Interstitial ad loaded with response : scripted (2)"}}));
    // The new game's advert is loaded and kept, but nothing has asked to show it yet.
    EXPECT_EQ(LoadedAdvert(1).shows, 0);
}

TEST_F(Adverts, TheAdvertsEventsAreLoggedWhileItsGameLastsAndDroppedAfter) {
    service->framesToLoad = 10;
    StartTwoPlayers();
    WaitForStart();
    // The reference is used again after the game has gone. It stays usable because the service's
    // record of loads keeps the advert, even a destroyed one.
    ScriptedAdService::Advert& advert = LoadedAdvert();
    log.Clear();

    service->RaiseOpened(advert);
    service->RaiseClosed(advert);
    service->RaiseFailed(advert, "the screen is taken");
    // A frame runs before the check, so the test holds whether the events are logged at once or
    // with the next frame.
    runtime.StepFrames(1);
    EXPECT_EQ(AdvertLines(),
              (std::vector<Line>{{LogLevel::Info, "Interstitial ad full screen content opened."},
                                 {LogLevel::Info, "Interstitial ad full screen content closed."},
                                 {LogLevel::Error,
                                  "Interstitial ad failed to open full screen content with error : "
                                  "the screen is taken"}}));

    ASSERT_TRUE(Press("Menu"));
    runtime.StepFrames(1);
    log.Clear();
    // The same three events are raised again after the game has gone; this time none of them may
    // reach the log.
    service->RaiseOpened(advert);
    service->RaiseClosed(advert);
    service->RaiseFailed(advert, "late");
    runtime.StepFrames(1);
    EXPECT_TRUE(AdvertLines().empty());
}

class WithoutAdverts : public GameSceneFixture {};

// With no service installed, the request ends in the same message as any failed load, and the
// player can still leave the game.
TEST_F(WithoutAdverts, ARuntimeWithNoAdvertServiceLogsAFailedLoadAndLeavesWithoutAnAdvert) {
    StartTwoPlayers();
    WaitForStart();
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "interstitial ad failed to load an ad with error : no advert service is installed"));
    ASSERT_TRUE(Press("Menu"));
    EXPECT_TRUE(Logged(LogLevel::Error, NotReady));
}

// The game with the house adverts the desktop build ships: painted on a worker thread, delivered
// after the set delay, shown on the advert layer, which outlives the game scene.
class HouseAdvertsInTheGame : public GameSceneFixture {
public:
    // In seconds of the virtual clock, not of real time.
    static constexpr double Delay = 1.0;

    HouseAdvertsInTheGame() {
        Engine::Settings& settings = Engine::Settings::Of(runtime);
        settings.Set("ads.unitId", "unit-under-test");
        settings.Set("ads.keyword", "chess");
        Engine::Ads::HouseAdSettings house;
        house.loadDelaySeconds = Delay;
        auto made = std::make_unique<Engine::Ads::HouseAds>(runtime, house, Content::HouseAdvert);
        // Taken before the move, as the tests need the service itself to wait for its workers and
        // to count its loads.
        ads = made.get();
        Engine::Ads::Advertising::Of(runtime).Install(std::move(made));
    }
    Engine::Ads::AdScreen& Layer() { return Engine::Ads::AdScreen::Of(runtime); }
    // Frames run on the virtual clock; the painting is real work on a real thread, waited for here
    // rather than raced.
    void AdvanceWithPaintedAdverts(double seconds) {
        // The frame comes first so that a game just starting can send its request; waiting earlier
        // would find no painting to wait for.
        runtime.StepFrames(1);
        ads->WaitForWorkers();
        runtime.Advance(seconds);
    }

    Engine::Ads::HouseAds* ads = nullptr;
};

TEST_F(HouseAdvertsInTheGame, TheAdvertLoadsAfterItsDelayAndStaysOnTheLayerOverTheNextGameUntilClosed) {
    StartTwoPlayers();
    ads->WaitForWorkers();
    // With a delay of 1.0, this stops at 0.9 seconds and the next advance reaches 1.05, one on
    // each side of the due time.
    runtime.Advance(Delay - 0.1);
    EXPECT_EQ(Game().AdsManager->interstitialAd, nullptr) << "painted, but not due yet";
    runtime.Advance(0.15);
    ASSERT_NE(Game().AdsManager->interstitialAd, nullptr);
    EXPECT_TRUE(
        Logged(LogLevel::Info,
               "Interstitial ad loaded with response : house adverts (unit unit-under-test, advert 0)"));

    ASSERT_TRUE(Press("Menu"));
    EXPECT_TRUE(Logged(LogLevel::Info, Showing));
    // Showing an advert only places a request on the layer. Showing() stays out of it until the
    // front end has called Opened().
    ASSERT_NE(Layer().Requested(), nullptr);
    EXPECT_EQ(Layer().Requested()->caption, Content::HouseAdvertCaptions("chess").at(0));
    runtime.StepFrames(1);
    EXPECT_TRUE(Game().Moves().empty()) << "the next game started at once";

    // The front end's part: it takes the advert on screen, then the player closes it.
    Layer().Opened();
    runtime.StepFrames(1);
    ASSERT_NE(Layer().Showing(), nullptr);
    Layer().Closed();
    runtime.StepFrames(1);
    EXPECT_EQ(Layer().Showing(), nullptr);
    EXPECT_FALSE(Logged(LogLevel::Info, "Interstitial ad full screen content closed."))
        << "the game it belonged to has gone";
}

TEST_F(HouseAdvertsInTheGame, AnAdvertStillPaintingWhenItsGameGoesIsNeverDelivered) {
    StartTwoPlayers();
    runtime.Advance(0.5); // the panel is up, the advert is half way
    ASSERT_TRUE(Press("Menu"));
    EXPECT_TRUE(Logged(LogLevel::Error, NotReady));
    AdvanceWithPaintedAdverts(Delay + 0.1);
    // The abandoned load must not linger in the service after its time has passed.
    EXPECT_EQ(ads->LoadsInFlight(), 0u);
    std::vector<std::string> loaded;
    // The log has not been cleared since the start, so a single line for advert 1 proves that
    // advert 0 was never reported as loaded.
    for (const std::string& line : log.Infos())
        if (line.starts_with("Interstitial ad loaded")) loaded.push_back(line);
    EXPECT_EQ(loaded, std::vector<std::string>{"Interstitial ad loaded with response : house adverts (unit "
                                               "unit-under-test, advert 1)"});
}

} // namespace
