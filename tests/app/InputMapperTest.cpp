#include "app/InputMapper.h"

#include <gtest/gtest.h>

using Frontend::InputMapper;

namespace {

// A window of 200 x 100 SDL units drawn at twice the pixels, as on a HiDPI screen.
struct Mapper : testing::Test {
    InputMapper mapper{200, 100, 400, 200};
    Engine::InputState input;

    void Send(SDL_Event e) { mapper.Handle(e, input); }
    void Frame() { input.BeginFrame(); }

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
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    Send(Button(SDL_MOUSEBUTTONDOWN, 20, 30));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (Engine::Vec2{40, 140}));
    Send(Button(SDL_MOUSEBUTTONUP, 20, 30));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(Mapper, FingersGetSmallNumbersAndTheFirstOneActsAsTheMouse) {
    Send(Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.0f));
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).phase, Engine::TouchPhase::Began);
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
    Send(Finger(SDL_FINGERDOWN, 555, 0.1f, 0.1f));
    Frame();
    bool foundZero = false;
    for (const Engine::Touch& t : input.Touches())
        if (t.fingerId == 0) foundZero = t.phase == Engine::TouchPhase::Began;
    EXPECT_TRUE(foundZero);
}

TEST_F(Mapper, MouseEventsMadeFromTouchesAreIgnored) {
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
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    Send(backspace);
    Frame();
    EXPECT_EQ(input.InputString(), "Zug 1 \xc3\xa4\b");

    EXPECT_TRUE(mapper.TakeSizeChange()); // the first size always counts as a change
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

} // namespace
