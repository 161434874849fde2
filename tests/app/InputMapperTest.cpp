/*
 * Feeds hand-made SDL events to the InputMapper and checks the input state the engine sees
 * afterwards. The Mapper tests work on a bare InputState: events are sent, a frame is begun, and
 * only then are buttons, touches, text and pointer read. The last test puts a whole EngineSource
 * behind the mapper, where Step moves the frame on, and follows a press through to a button's
 * click. Positions go in with y counted from the top and come out in drawable pixels with y
 * counted from the bottom.
 */
#include "app/InputMapper.h"
#include "app/EngineSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

using Frontend::InputMapper;

namespace {

// A window of 200 x 100 SDL units drawn at twice the pixels, as on a HiDPI screen.
struct Mapper : testing::Test {
    InputMapper mapper{200, 100, 400, 200};
    Engine::InputState input;

    void Send(SDL_Event e) { mapper.Handle(e, input); }
    // Events sent since the last call show up in the queries after this one, so each check needs a
    // Frame between it and its Send.
    void Frame() { input.BeginFrame(); }

    // `which` tells a real mouse from one that SDL makes up out of touches, which carries
    // SDL_TOUCH_MOUSEID.
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        return e;
    }
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, not window units as for the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(Mapper, MousePositionsAreDrawablePixelsFromTheBottomLeft) {
    // For (50, 25) the doubling gives (100, 50), and counting y from the bottom of 200 pixels
    // gives (100, 150).
    struct Case {
        int x, y;
        Engine::Vec2 expected;
    } cases[] = {{0, 0, {0, 200}}, {200, 100, {400, 0}}, {50, 25, {100, 150}}};
    for (const Case& c : cases) {
        Send(Motion(c.x, c.y));
        Frame();
        EXPECT_EQ(input.MousePosition(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(Mapper, ButtonsMapToTheEngineNumbering) {
    // SDL counts the left button as 1 and the right as 3; the engine has left as 0 and right as 1.
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    Send(Button(SDL_MOUSEBUTTONDOWN, 20, 30));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // The press carries its own position, with no motion event before it: 20 * 2 = 40 and 200 - 30
    // * 2 = 140.
    EXPECT_EQ(input.MousePosition(), (Engine::Vec2{40, 140}));
    Send(Button(SDL_MOUSEBUTTONUP, 20, 30));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(Mapper, FingersGetSmallNumbersAndTheFirstOneActsAsTheMouse) {
    // SDL's finger ids can be any large number, so the mapper hands out 0 and 1 in the order the
    // fingers come down.
    Send(Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.0f));
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).phase, Engine::TouchPhase::Began);
    // 0.75 of 400 is 300, and 0.0 from the top is the full height of 200 from the bottom.
    EXPECT_EQ(input.GetTouch(1).position, (Engine::Vec2{300, 200}));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (Engine::Vec2{100, 100}));

    // The second finger moving does not move the pointer; the first one does.
    Send(Finger(SDL_FINGERMOTION, 42, 0.9f, 0.9f));
    Frame();
    EXPECT_EQ(input.MousePosition(), (Engine::Vec2{100, 100}));
    Send(Finger(SDL_FINGERMOTION, 987654321, 0.5f, 0.5f));
    Frame();
    EXPECT_EQ(input.MousePosition(), (Engine::Vec2{200, 100}));
    EXPECT_EQ(input.GetTouch(0).phase, Engine::TouchPhase::Moved);

    Send(Finger(SDL_FINGERUP, 987654321, 0.5f, 0.5f));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // A new finger takes the free number 0 again, like on a phone.
    Frame();
    // The lifted finger has had its frame as released and one more has begun, so its number is
    // free by now.
    Send(Finger(SDL_FINGERDOWN, 555, 0.1f, 0.1f));
    Frame();
    bool foundZero = false;
    // Finger 42 is still down as number 1, so the new touch is looked up by its number and not by
    // its place in the list.
    for (const Engine::Touch& t : input.Touches())
        if (t.fingerId == 0) foundZero = t.phase == Engine::TouchPhase::Began;
    EXPECT_TRUE(foundZero);
}

TEST_F(Mapper, MouseEventsMadeFromTouchesAreIgnored) {
    // Puts the pointer at (100, 100) first; had the made-up events below counted, it would have
    // gone to (0, 200).
    Send(Motion(50, 50));
    Frame();
    Send(Motion(0, 0, SDL_TOUCH_MOUSEID));
    Send(Button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (Engine::Vec2{100, 100}));
}

TEST_F(Mapper, TextQuitAndSizeEvents) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Zug 1 \xc3\xa4");
    Send(text);
    // Backspace comes as a key press and not as text, so the mapper has to add it as \b, behind
    // the text sent before it.
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    Send(backspace);
    Frame();
    EXPECT_EQ(input.InputString(), "Zug 1 \xc3\xa4\b");

    EXPECT_TRUE(mapper.TakeSizeChange()); // the first size always counts as a change
    // Taking the change clears it, so the answer stays false until another size event arrives.
    EXPECT_FALSE(mapper.TakeSizeChange());
    SDL_Event size{};
    size.type = SDL_WINDOWEVENT;
    size.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    size.window.windowID = 0; // no such window: the event's own size is the drawable size
    size.window.data1 = 300;
    size.window.data2 = 500;
    Send(size);
    EXPECT_TRUE(mapper.TakeSizeChange());
    EXPECT_EQ(mapper.ScreenWidth(), 300);
    EXPECT_EQ(mapper.ScreenHeight(), 500);

    EXPECT_FALSE(mapper.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(mapper.QuitRequested());
}

// SDL's events, mapped the way the window maps them, reach the same query the headless taps do: a
// finger (which also acts as the mouse) and the mouse alone each make one press.
TEST(FrontEndPress, FingersAndTheMouseOnAButtonAreTakenByTheUi) {
    struct Case {
        const char* what;
        SDL_Event press, release;
        bool taken;
    };
    // SDL counts y from the top; the button sits in the middle of the 540 x 960 screen.
    const Case cases[] = {
        {"a finger on the button", Mapper::Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f),
         Mapper::Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), true},
        {"a finger near the top", Mapper::Finger(SDL_FINGERDOWN, 77, 0.5f, 0.1f),
         Mapper::Finger(SDL_FINGERUP, 77, 0.5f, 0.1f), false},
        {"the mouse on the button", Mapper::Button(SDL_MOUSEBUTTONDOWN, 270, 480),
         Mapper::Button(SDL_MOUSEBUTTONUP, 270, 480), true},
        {"the mouse near the top", Mapper::Button(SDL_MOUSEBUTTONDOWN, 270, 50),
         Mapper::Button(SDL_MOUSEBUTTONUP, 270, 50), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new source and mapper for each case, so no held finger, pointer position or click
        // carries over to the next.
        Frontend::EngineSource source("demo", 540, 960);
        // Window and drawable have the same size here, so mouse units are pixels and only y is
        // turned over.
        Frontend::InputMapper mapper(540, 960, 540, 960);
        int clicks = 0;
        source.GetRuntime().RegisterScene("probe", [&clicks](Engine::Scene& scene) {
            auto& canvas = scene.CreateObject("canvas");
            canvas.AddComponent<Engine::Canvas>();
            auto& button = scene.CreateObject("button", &canvas);
            // At one unit to a pixel the button spans y 330 to 630: presses at 480 hit it, those
            // at 96 (0.1 of 960) and 50 pass above.
            button.AddComponent<Engine::RectTransform>().sizeDelta = {300, 300};
            button.AddComponent<Engine::Button>().onClick.Subscribe([&clicks] { ++clicks; });
        });
        source.GetRuntime().LoadScene("probe");
        // The scene loads during a step, so one has to run before the press for the button to be
        // there.
        source.Step(1.0f / 60.0f);
        const auto& events = source.GetRuntime().Service<Engine::EventSystem>();

        std::vector<bool> taken;
        // Press and release each get a step of their own, so that they fall in different frames.
        mapper.Handle(c.press, source.Input());
        source.Step(1.0f / 60.0f);
        taken.push_back(events.PressTakenThisFrame());
        mapper.Handle(c.release, source.Input());
        source.Step(1.0f / 60.0f);
        taken.push_back(events.PressTakenThisFrame());
        // The query answers for the frame of the press alone; the release is not taken even when
        // it completes a click.
        EXPECT_EQ(taken, (std::vector<bool>{c.taken, false}));
        // A finger reaches the UI both as a touch and as the mouse, so a count of 2 would mean
        // that one tap was handled twice.
        EXPECT_EQ(clicks, c.taken ? 1 : 0);
    }
}

} // namespace
