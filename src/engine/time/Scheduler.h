#pragma once

#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Behaviour;
struct Clock;

// The delayed calls and routines of one runtime, owned by their behaviours. Due items run in the
// order they fell due (ties in the order they were scheduled); an item added while due items run
// waits for the next frame.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `due` is on the scaled clock; period < 0 for a one-off call. A null owner is the runtime's own
    // call (a delayed destroy), which never pauses. An empty call schedules nothing.
    void Invoke(Behaviour* owner, std::string name, double due, double period, std::function<void()> call);
    // A null name cancels all of the owner's calls. In debug builds, a name the owner never scheduled
    // (most likely a misspelling) logs an error; a call that already ran or was cancelled is fine.
    void CancelInvoke(const Behaviour& owner, const std::string* name);
    bool IsInvoking(const Behaviour& owner, const std::string* name) const;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    // The owner was inactive since `since`: its delayed calls move later by the time that passed.
    void Resume(const Behaviour& owner, double since);
    // Drops everything of a behaviour that is going away.
    void Forget(const Behaviour& owner);

    // Step 6 of the frame.
    void RunDue();
    // The earliest scaled time at which something may be due: a delayed call of an object that can
    // run, or a routine (one that waits for a frame or a predicate is due now); infinity when there
    // is nothing.
    double NextDue() const;

    std::size_t PendingInvokes() const;
    std::size_t RunningRoutines() const;

private:
    struct Timer {
        std::uint64_t id;
        Behaviour* owner;
        std::string name;
        double due;
        double period; // < 0 for a one-off call
        std::function<void()> call;
        std::uint64_t seq;
        bool cancelled;
    };
    struct Slot {
        std::uint64_t id;
        Behaviour* owner;
        Routine::Handle root;
        Routine::Handle current;
        double due;
        std::uint64_t notBeforeFrame;
        std::uint64_t seq;
        bool running;
        bool stopped;
    };
    struct DueItem {
        double due;
        std::uint64_t seq;
        std::uint64_t id;
        bool routine;
    };

    Timer* FindTimer(std::uint64_t id);
    Slot* FindSlot(std::uint64_t id);
    const Slot* FindSlot(std::uint64_t id) const;
    // Resumes the innermost routine until it waits or the whole routine ends.
    void Drive(Slot& slot);
    // False while the routine waits on a predicate that does not hold yet. A predicate that throws
    // ends the routine, and the error comes out.
    bool Ready(Slot& slot);
    static bool WaitsOnPredicate(const Slot& slot);
    static void Free(Slot& slot);
    void Fire(Timer& timer);
    bool Due(double due) const;
    void Compact();
    bool EverScheduled(const Behaviour& owner, const std::string& name) const;

    const Clock& clock;
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<DueItem> dueItems;
    // Every name each behaviour has scheduled, filled in debug builds only.
    std::unordered_map<const Behaviour*, std::vector<std::string>> namesUsed;
    std::uint64_t lastId = 0;
    std::uint64_t lastSeq = 0;
    bool running = false;
};

} // namespace Engine
