/*
 * Checks how an event copes with a subscriber list that changes under it: handlers that subscribe
 * or unsubscribe during a raise, a list cleared by hand, and a handler tied to a scene object that
 * is then destroyed. The handlers leave their mark in local strings or counters, which the tests
 * read after raising.
 */
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

TEST(Event, HandlersMayUnsubscribeOthersAndSubscribeNewOnesDuringARaise) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    Engine::Event<int>::Id second = 0;
    // This handler is subscribed before second is set, but captures it by reference, so during the
    // raise it reads the id assigned further down.
    event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Unsubscribe(second);
        event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first1")) << "the removed handler is skipped, the new one waits";
    calls.clear();
    event.Unsubscribe(second); // twice is harmless
    // Only one late handler runs here: the one added in raise 1. The one added during this raise
    // would have to wait for a third.
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first2", "late2"));
}

TEST(Event, AHandlerMayUnsubscribeItselfAndClearEmptiesTheList) {
    Engine::Event<> event;
    int calls = 0;
    Engine::Event<>::Id self = 0;
    self = event.Subscribe([&] {
        ++calls;
        event.Unsubscribe(self);
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.Subscribe([&] { ++calls; });
    event.Clear();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(Event, AHandlerTiedToAnOwnerIsDroppedWhenTheOwnerIsDestroyed) {
    Engine::Headless runtime;
    auto& owner = runtime.GetScene().CreateObject("owner");
    int calls = 0;
    runtime.SceneLoaded().Subscribe(owner, [&](const std::string&) { ++calls; });
    runtime.RegisterScene("next", [](Engine::Scene&) {});
    runtime.LoadScene("next"); // destroys the owner, then raises the event
    runtime.StepFrames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(runtime.SceneLoaded().SubscriberCount(), 0u);
}

} // namespace
