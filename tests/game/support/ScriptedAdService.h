#pragma once

#include "engine/ads/AdService.h"
#include "engine/core/Runtime.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// An advert service that does what the test says, through the same interface as a network's: each
// load completes `framesToLoad` frames after it was asked for, with an advert or with `failWith`;
// the advert's three events come when the test raises them. Every callback runs at the end of a frame
// step, as the interface promises. Like a network's SDK it cannot call a load back: a cancelled load
// still completes, and the test sees whether it was cancelled.
class ScriptedAdService : public Engine::Ads::AdService {
public:
    class Advert : public Engine::Ads::InterstitialAd {
    public:
        explicit Advert(int serial) : response{"scripted", std::to_string(serial)} {}
        bool CanShowAd() const override { return showable && !destroyed; }
        void Show() override { ++shows; }
        void Destroy() override { destroyed = true; }
        const Engine::Ads::ResponseInfo* GetResponseInfo() const override { return &response; }

        Engine::Ads::ResponseInfo response;
        bool showable = true;
        bool destroyed = false;
        int shows = 0;
    };

    struct Load {
        std::string unitId;
        Engine::Ads::AdRequest request;
        std::shared_ptr<Engine::Ads::AdLoad> handle;
        LoadCompleted onLoaded;
        std::uint64_t dueFrame = 0;
        std::shared_ptr<Advert> advert; // set once delivered with one
        bool delivered = false;
    };

    explicit ScriptedAdService(Engine::Runtime& runtime) : runtime(runtime) {
        subscription = runtime.FrameEnded().Subscribe([this] { Tick(); });
    }
    ~ScriptedAdService() override { runtime.FrameEnded().Unsubscribe(subscription); }

    void Initialize(std::function<void()> onInitialized) override {
        ++initialisations;
        later.push_back(std::move(onInitialized));
    }
    std::shared_ptr<Engine::Ads::AdLoad> LoadInterstitial(const std::string& adUnitId,
                                                          const Engine::Ads::AdRequest& request,
                                                          LoadCompleted onLoaded) override {
        auto handle = std::make_shared<Engine::Ads::AdLoad>();
        loads.push_back({adUnitId, request, handle, std::move(onLoaded),
                         runtime.GetClock().frameCount + std::uint64_t(framesToLoad), nullptr, false});
        return handle;
    }

    // The advert's events, delivered at the end of the next frame.
    void RaiseOpened(Advert& a) {
        later.push_back([&a] { a.OnAdFullScreenContentOpened.Raise(); });
    }
    void RaiseClosed(Advert& a) {
        later.push_back([&a] { a.OnAdFullScreenContentClosed.Raise(); });
    }
    void RaiseFailed(Advert& a, std::string why) {
        later.push_back([&a, why] { a.OnAdFullScreenContentFailed.Raise(Engine::Ads::AdError{why}); });
    }

    int framesToLoad = 30;
    std::optional<std::string> failWith;
    int initialisations = 0;
    std::vector<Load> loads;

private:
    void Tick() {
        for (auto& call : std::exchange(later, {}))
            if (call) call();
        for (std::size_t i = 0; i < loads.size(); ++i) {
            if (loads[i].delivered || runtime.GetClock().frameCount < loads[i].dueFrame) continue;
            loads[i].delivered = true;
            const LoadCompleted done = loads[i].onLoaded;
            if (failWith) {
                const Engine::Ads::AdError error{*failWith};
                done(nullptr, &error);
            } else {
                loads[i].advert = std::make_shared<Advert>(int(i + 1));
                done(loads[i].advert, nullptr);
            }
        }
    }

    Engine::Runtime& runtime;
    Engine::Event<>::Id subscription;
    std::vector<std::function<void()>> later;
};
