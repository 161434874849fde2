/*
 * Checks when a screen-size watcher reports and which sizes it passes on. Watched builds the
 * runtime and the watcher and logs each (from, to) pair. The tests then change the size with
 * SetScreenSize, move virtual time on with Advance and compare the log with the expected pairs.
 */
#include "engine/headless/Headless.h"
#include "game/management/ScreenManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Engine::Vec2i;
using Report = std::pair<Vec2i, Vec2i>;

// A watcher in a fresh runtime, with every report it makes written down.
struct Watched {
    // The subscription captures this, so a Watched must stay where it was built; each test keeps
    // one as a local.
    explicit Watched(Vec2i screen) : runtime(screen) {
        watcher = &runtime.GetScene().CreateObject("Screen").AddComponent<ScreenManager>();
        watcher->onScreenSizeChanged.Subscribe(
            [this](Vec2i from, Vec2i to) { reports.emplace_back(from, to); });
    }
    Engine::Headless runtime;
    ScreenManager* watcher;
    std::vector<Report> reports;
};

TEST(ScreenWatcher, FirstReportComesAfterFourTenthsOfASecondFromZeroSize) {
    Watched w({1080, 1920});
    EXPECT_EQ(ScreenManager::instance.Get(), w.watcher);
    w.runtime.Advance(0.40);
    EXPECT_TRUE(w.reports.empty()) << "not before 0.4 s after the first run";
    w.runtime.Advance(0.05);
    ASSERT_EQ(w.reports.size(), 1u);
    EXPECT_EQ(w.reports[0], Report({0, 0}, {1080, 1920}));
    EXPECT_TRUE(w.watcher->startChecking);
    w.runtime.Advance(1.0);
    EXPECT_EQ(w.reports.size(), 1u) << "an unchanged size is not reported again";
}

TEST(ScreenWatcher, TurningTheDeviceIsReportedAtTheNextFixedStep) {
    Watched w({1080, 1920});
    w.runtime.Advance(0.5);
    w.runtime.SetScreenSize({1920, 1080});
    // Time has to pass between the two turns: without a check in between, the size would already
    // be back at {1080, 1920} and neither turn would show.
    w.runtime.Advance(0.04); // two fixed steps at most
    w.runtime.SetScreenSize({1080, 1920});
    w.runtime.Advance(0.04);
    const std::vector<Report> expected = {
        {{0, 0}, {1080, 1920}}, {{1080, 1920}, {1920, 1080}}, {{1920, 1080}, {1080, 1920}}};
    EXPECT_EQ(w.reports, expected);
}

TEST(ScreenWatcher, ChangesBeforeTheFirstCheckAreOneReportOfTheLatestSize) {
    Watched w({1080, 1920});
    w.runtime.Advance(0.2);
    w.runtime.SetScreenSize({2048, 1536});
    w.runtime.Advance(0.3);
    ASSERT_EQ(w.reports.size(), 1u);
    EXPECT_EQ(w.reports[0], Report({0, 0}, {2048, 1536}));
}

TEST(ScreenWatcher, SubscribersAreCalledInTheOrderTheySubscribed) {
    Watched w({1536, 2048});
    std::vector<int> order;
    // The subscription made in Watched fills reports, not order, so order holds just 2 and 3.
    w.watcher->onScreenSizeChanged.Subscribe([&](Vec2i, Vec2i) { order.push_back(2); });
    w.watcher->onScreenSizeChanged.Subscribe([&](Vec2i, Vec2i) { order.push_back(3); });
    w.runtime.Advance(0.5);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    EXPECT_EQ(w.reports.size(), 1u);
}

} // namespace
