#pragma once

#include "app/App.h"

namespace Frontend {

// The game's loop. Each turn steps the engine by the real time that passed and draws only a frame
// that shows something new; then it sleeps until an event arrives or the engine's next delayed call,
// routine or store commit falls due. A scene where nothing happens costs next to nothing, and
// timers still fire on time, since the engine's clock follows the real one.
class FrameLoop {
public:
    // Where the loop's time comes from and how it sleeps: the steady clock and SDL's event wait in
    // the game (SdlWaiter), a virtual clock in tests.
    class Waiter {
    public:
        virtual ~Waiter() = default;
        virtual double Now() = 0; // seconds
        virtual void Sleep(double seconds) = 0;
        // Returns early when an event is waiting; the event stays queued for the next turn.
        virtual void WaitForEvent(double seconds) = 0;
    };

    // Frames come no faster than this, which is plenty for chess; vsync may slow them further.
    static constexpr double FrameInterval = 1.0 / 60.0;
    // The longest sleep: a behaviour that watches the time in Update (rather than by a delayed call)
    // is still stepped ten times a second, and no step counts for more than the engine allows one
    // frame to count.
    static constexpr double LongestSleep = 0.1;

    FrameLoop(App& app, Waiter& waiter);

    // One turn: a step, a draw if something changed, a sleep.
    void RunOnce();
    // Turns until the player or the game asks to quit.
    void Run();

    int Steps() const { return steps; }
    int FramesDrawn() const { return framesDrawn; }

private:
    App& app;
    Waiter& waiter;
    double last;
    int steps = 0;
    int framesDrawn = 0;
};

// The wall clock and SDL's event queue.
class SdlWaiter : public FrameLoop::Waiter {
public:
    double Now() override;
    void Sleep(double seconds) override;
    void WaitForEvent(double seconds) override;
};

} // namespace Frontend
