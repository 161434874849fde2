/*
 * Feeds raw touch, mouse and text events into the input state and checks what a frame sees of
 * them. Events queue up until BeginFrame, which turns them into the phases and button edges that
 * hold for that one frame. A press and its release never share a frame, so a quick tap is spread
 * over two. The last test reads the same state through the static calls of the current runtime.
 */
#include "engine/input/Input.h"
#include "engine/headless/Headless.h"
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::TouchPhase;

TEST(InputState, TouchGoesThroughItsPhasesAndLeavesAfterEnding) {
    Engine::InputState input;
    input.TouchDown(7, {10, 20});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).fingerId, 7);
    // No event arrived since the last frame, so the finger moves from Began to Stationary by
    // itself.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.TouchMove(7, {15, 20});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The change since the last frame: from (10, 20) to (15, 20) is (5, 0).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Engine::Vec2(5, 0));
    input.TouchUp(7, {16, 21});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, Engine::Vec2(16, 21));
    // An ended touch stays for one frame so that it can be read, and the next BeginFrame removes
    // it. Index 0 is then out of range.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_THROW(input.GetTouch(0), std::out_of_range);
}

TEST(InputState, APressAndReleaseBetweenTwoFramesShowInTwoFrames) {
    Engine::InputState input;
    input.TouchDown(0, {1, 1});
    input.TouchUp(0, {1, 1});
    input.MouseDown(0, {3, 4});
    input.MouseUp(0, {3, 4});
    // Only the press is applied here and the release is held for the next frame. Had both been
    // applied at once, a reader polling once a frame would miss the tap.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    // Down and up are edges, each true for a single frame, while GetMouseButton tells whether the
    // button is held.
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST(InputState, ASecondTapOfTheSameFingerWaitsUntilTheFirstHasEnded) {
    Engine::InputState input;
    input.TouchDown(0, {1, 1});
    input.TouchUp(0, {1, 1});
    input.TouchDown(0, {9, 9});
    input.TouchUp(0, {9, 9});
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Ended};
    // Four queued events take four frames. The second press cannot join the frame in which the
    // first touch ends, so there is one touch throughout.
    for (TouchPhase phase : expected) {
        input.BeginFrame();
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).phase, phase);
    }
    EXPECT_EQ(input.GetTouch(0).position, Engine::Vec2(9, 9));
}

TEST(InputState, HeldButtonAndHeldFingerDoNotPressAgain) {
    Engine::InputState input;
    input.MouseDown(0, {0, 0});
    input.TouchDown(0, {0, 0});
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputState, CancelledTouchIsReportedAndTextLastsOneFrame) {
    Engine::InputState input;
    input.TouchDown(2, {0, 0});
    input.BeginFrame();
    input.TouchCancel(2);
    input.TypeText("ab");
    input.TypeText("c");
    // Text typed between two frames is joined in order, "ab" and "c" giving "abc", and the next
    // BeginFrame empties it.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.InputString(), "abc");
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.InputString(), "");
}

TEST(InputState, ButtonsOutsideTheRangeReadAsUp) {
    Engine::InputState input;
    // A press of an unknown button is ignored without an error, and a negative index reads as up
    // as well.
    input.MouseDown(7, {0, 0});
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(7));
    EXPECT_FALSE(input.GetMouseButton(-1));
}

TEST(Input, BehavioursReadTheCurrentRuntimesFrame) {
    Engine::Headless runtime;
    runtime.Input().MouseDown(0, {30, 40});
    // The step begins the input frame; until then the press is only queued and the static calls
    // would not show it.
    runtime.StepFrames(1);
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Engine::Input::MousePosition(), Engine::Vec2(30, 40));
}

} // namespace
