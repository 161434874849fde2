#include "RenderHarness.h"
#include "app/AdOverlay.h"
#include "app/EngineSource.h"
#include "app/FrameCapture.h"
#include "content/HouseAdverts.h"
#include "content/game/BoardConfigs.h"
#include "engine/ads/AdScreen.h"
#include "engine/ads/Advertising.h"
#include "engine/ads/HouseAds.h"
#include "engine/util/Log.h"
#include "game/ads/AdsManager.h"
#include "game/management/GameManager.h"

#include <cstdlib>
#include <string>

using namespace Frontend;
using AppTests::Pixel;
using AppTests::Rgb;

namespace {

constexpr int W = 540, H = 960;

bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A game against the level-1 bot in the window with house adverts that load at once, as the build's
// settings would set them.
class AdvertRender : public testing::Test {
protected:
    std::unique_ptr<App> app;
    EngineSource* source = nullptr;
    Engine::LogCapture log;

    void SetUp() override {
        Engine::Settings settings;
        settings.Set("ads.unitId", "render-test");
        settings.Set("ads.keyword", "chess");
        settings.Set("ads.loadDelaySeconds", "0");
        app = AppTests::MakeApp(W, H, [&] {
            auto s = std::make_unique<EngineSource>("demo", W, H, std::filesystem::path(),
                                                    std::function<void()>(), settings);
            source = s.get();
            return s;
        });
        ASSERT_TRUE(app);
        GameManager::Init1PlayerGame(Content::BoardConfigs()[0], true, 1);
        Runtime().LoadScene("main");
        Frames(2);
        HouseAds().WaitForWorkers();
        Frames(30);
        ASSERT_TRUE(GameManager::instance && GameManager::instance->AdsManager);
        ASSERT_TRUE(GameManager::instance->AdsManager->interstitialAd) << "the house advert has loaded";
    }

    Engine::Runtime& Runtime() { return source->GetRuntime(); }
    Engine::Ads::HouseAds& HouseAds() {
        return dynamic_cast<Engine::Ads::HouseAds&>(*Engine::Ads::Advertising::Of(Runtime()).Service());
    }
    Engine::Ads::AdScreen& Layer() { return Engine::Ads::AdScreen::Of(Runtime()); }

    Image Frames(int n) { return AppTests::RunFrames(*app, n); }
    // A click as the window system delivers it: window pixels from the top left.
    static void Click(Engine::Vec2 fromBottom) { AppTests::Click(fromBottom, H); }
    static void Keep(const Image& img, const std::string& name) { AppTests::Keep(img, name); }
};

TEST_F(AdvertRender, LeavingTheGameShowsTheAdvertFullScreenOverTheNextGameUntilItsCloseControlIsClicked) {
    const Image game = Frames(1);
    // The next level leaves this game for a new one, through the advert.
    GameManager::instance->NextLevel(true);
    const Image shown = Frames(2);
    Keep(shown, "advert");
    ASSERT_NE(Layer().Showing(), nullptr);
    const Engine::Ads::FullScreenContent& content = *Layer().Showing();
    EXPECT_EQ(content.caption, Content::HouseAdvertCaptions("chess").at(0));
    const AdOverlay::Layout layout = AdOverlay::LayoutFor(content, W, H);

    // The picture, where the layout puts it: points across it read the advert's own texels.
    for (float u : {0.2f, 0.5f, 0.8f})
        for (float v : {0.25f, 0.75f}) {
            SCOPED_TRACE(testing::Message() << "at " << u << ", " << v);
            const std::uint8_t* texel = &content.image->rgba[(std::size_t(v * float(content.image->height)) *
                                                                  std::size_t(content.image->width) +
                                                              std::size_t(u * float(content.image->width))) *
                                                             4];
            const int x = int(layout.image.x + u * layout.image.width);
            const int y = H - 1 - int(layout.image.y + v * layout.image.height);
            EXPECT_TRUE(Near(Pixel(shown, x, y), {texel[0], texel[1], texel[2]}));
        }
    // Nothing of the game shows around it: the backdrop covers the window.
    const Rgb backdrop{15, 18, 23};
    for (int y : {5, H / 2, H - 5}) EXPECT_TRUE(Near(Pixel(shown, 3, y), backdrop, 4)) << "row " << y;
    // The caption's light ink, and the close control.
    int ink = 0;
    for (int y = int(layout.caption.y); y < int(layout.caption.y + layout.caption.height); ++y)
        for (int x = int(layout.caption.x); x < int(layout.caption.x + layout.caption.width); ++x) {
            const Rgb p = Pixel(shown, x, H - 1 - y);
            ink += p.r + p.g + p.b > 600;
        }
    EXPECT_GT(ink, 200);
    EXPECT_TRUE(
        Near(Pixel(shown, int(layout.close.x) + 3, H - 1 - int(layout.close.y) - 3), {219, 222, 227}, 4));

    // A click on the picture is the advert's, not the game's.
    Click(layout.image.Center());
    Frames(1);
    EXPECT_FALSE(Runtime().Input().GetMouseButtonDown(0));
    EXPECT_NE(Layer().Showing(), nullptr);

    // Once the game behind has settled nothing is drawn again, until the advert goes.
    Frames(60);
    EXPECT_FALSE(app->FrameOnDemand(1.0f / 60.0f));
    Click(layout.close.Center());
    EXPECT_TRUE(app->FrameOnDemand(1.0f / 60.0f)) << "closing the advert is a new picture";
    app->Present();
    const Image after = Frames(2);
    Keep(after, "after-advert");
    EXPECT_EQ(Layer().Showing(), nullptr);
    EXPECT_FALSE(Near(Pixel(after, W / 2, H / 2), Pixel(shown, W / 2, H / 2), 4)) << "the game shows again";
    EXPECT_TRUE(Near(Pixel(after, 3, H / 2), Pixel(game, 3, H / 2), 6));
    // Its game has gone, so no one hears that it closed.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Interstitial ad full screen content closed."));
    // The next game asked for its own advert.
    HouseAds().WaitForWorkers();
    Frames(1);
    EXPECT_TRUE(GameManager::instance->AdsManager->interstitialAd);
}

} // namespace
