#include "engine/time/Scheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/FirstError.h"
#include "engine/time/Clock.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace Engine {

namespace {
// Times are sums of frame deltas; without a little slack a 0.5 s call could miss the frame
// whose clock reads 0.49999999.
constexpr double DueSlack = 1e-6;

struct RunningFlag {
    bool& flag;
    explicit RunningFlag(bool& flag) : flag(flag) { flag = true; }
    ~RunningFlag() { flag = false; }
};

[[maybe_unused]] std::string TypeName(const Behaviour& behaviour) {
    const char* raw = typeid(behaviour).name();
#if defined(__GNUG__)
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                          std::free);
    if (status == 0 && readable) return readable.get();
#endif
    return raw;
}
} // namespace

Scheduler::~Scheduler() {
    for (auto& slot : slots)
        if (slot->root) slot->root.destroy();
}

bool Scheduler::Due(double due) const {
    return due <= clock.now + DueSlack;
}

void Scheduler::Invoke(Behaviour* owner, std::string name, double due, double period,
                       std::function<void()> call) {
#ifndef NDEBUG
    if (owner && !EverScheduled(*owner, name)) namesUsed[owner].push_back(name);
#endif
    if (!call) return;
    timers.push_back(std::make_unique<Timer>(
        Timer{++lastId, owner, std::move(name), due, period, std::move(call), ++lastSeq, false}));
}

void Scheduler::CancelInvoke(const Behaviour& owner, const std::string* name) {
#ifndef NDEBUG
    // Once the object is destroyed every call of it is gone anyway.
    if (name && !owner.Object().IsDestroyed() && !EverScheduled(owner, *name))
        Log::Error("CancelInvoke(\"" + *name + "\") on " + TypeName(owner) + " of \"" +
                   owner.Object().Name() + "\": no call of that name was ever scheduled there");
#endif
    for (auto& t : timers)
        if (t->owner == &owner && (!name || t->name == *name)) t->cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour& owner, const std::string* name) const {
    return std::any_of(timers.begin(), timers.end(), [&](const std::unique_ptr<Timer>& t) {
        return !t->cancelled && t->owner == &owner && (!name || t->name == *name);
    });
}

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
    if (routine.IsEmpty()) return {};
    const Routine::Handle root = routine.Release();
    slots.push_back(std::make_unique<Slot>(Slot{++lastId, &owner, root, root, 0, 0, 0, false, false}));
    Slot& slot = *slots.back();
    const RoutineHandle handle(slot.id);
    Drive(slot);
    return handle;
}

void Scheduler::Drive(Slot& slot) {
    std::exception_ptr error;
    slot.running = true;
    while (true) {
        const Routine::Handle h = slot.current;
        h.promise().waitKind = Routine::WaitKind::None;
        h.promise().until = nullptr;
        h.resume();
        if (slot.stopped) break;
        if (h.done()) {
            if (h.promise().parent) {
                slot.current = h.promise().parent;
                continue;
            }
            error = h.promise().error;
            slot.stopped = true;
            break;
        }
        auto& promise = h.promise();
        if (promise.waitKind == Routine::WaitKind::Child) {
            promise.child.promise().parent = h;
            slot.current = promise.child;
            continue;
        }
        slot.due =
            promise.waitKind == Routine::WaitKind::Seconds ? clock.now + promise.waitSeconds : clock.now;
        slot.notBeforeFrame = clock.frameCount + 1;
        slot.seq = ++lastSeq;
        break;
    }
    slot.running = false;
    if (slot.stopped) Free(slot);
    if (error) std::rethrow_exception(error);
}

bool Scheduler::Ready(Slot& slot) {
    if (!WaitsOnPredicate(slot)) return true;
    // Counted as running, so that a predicate which stops its own routine does not free the frame
    // that holds the predicate while it runs.
    slot.running = true;
    std::exception_ptr error;
    bool holds = false;
    try {
        holds = slot.current.promise().until();
    } catch (...) {
        error = std::current_exception();
        slot.stopped = true;
    }
    slot.running = false;
    if (slot.stopped) Free(slot);
    if (error) std::rethrow_exception(error);
    return holds && !slot.stopped;
}

bool Scheduler::WaitsOnPredicate(const Slot& slot) {
    return slot.current && slot.current.promise().waitKind == Routine::WaitKind::Until;
}

void Scheduler::Free(Slot& slot) {
    if (!slot.root) return;
    slot.root.destroy();
    slot.root = slot.current = {};
}

void Scheduler::Stop(RoutineHandle handle) {
    Slot* slot = FindSlot(handle.Id());
    if (!slot || slot->stopped) return;
    slot->stopped = true;
    // A routine that is running (it stopped itself, or destroyed its object) is freed by Drive
    // once it suspends; its frame must not go while it executes.
    if (!slot->running) Free(*slot);
}

void Scheduler::StopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->owner == &owner && !slots[i]->stopped) Stop(RoutineHandle(slots[i]->id));
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const Slot* slot = FindSlot(handle.Id());
    return slot && !slot->stopped;
}

void Scheduler::Resume(const Behaviour& owner, double since) {
    const double paused = clock.now - since;
    for (auto& t : timers)
        if (t->owner == &owner && !t->cancelled) t->due += paused;
}

void Scheduler::Forget(const Behaviour& owner) {
    CancelInvoke(owner, nullptr);
    StopAll(owner);
    namesUsed.erase(&owner);
}

bool Scheduler::EverScheduled(const Behaviour& owner, const std::string& name) const {
    const auto found = namesUsed.find(&owner);
    return found != namesUsed.end() &&
           std::find(found->second.begin(), found->second.end(), name) != found->second.end();
}

Scheduler::Timer* Scheduler::FindTimer(std::uint64_t id) {
    for (auto& t : timers)
        if (t->id == id) return t.get();
    return nullptr;
}

Scheduler::Slot* Scheduler::FindSlot(std::uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& s : slots)
        if (s->id == id) return s.get();
    return nullptr;
}

const Scheduler::Slot* Scheduler::FindSlot(std::uint64_t id) const {
    return const_cast<Scheduler*>(this)->FindSlot(id);
}

namespace {
bool OwnerCanRun(const Behaviour* owner) {
    // Calls of an inactive object wait (their due time moves on when it comes back); an object on its
    // way out gets no more calls.
    return !owner ||
           (owner->HasAwoken() && owner->Object().IsActiveInHierarchy() && !owner->Object().IsDestroyed());
}
} // namespace

void Scheduler::Fire(Timer& timer) {
    if (timer.period < 0) {
        timer.cancelled = true;
        // Moved out first: the call may schedule more and so grow the list.
        const std::function<void()> call = std::move(timer.call);
        call();
        return;
    }
    // At most once per frame; a period shorter than the frame catches up over later frames.
    timer.due = timer.period > 0 ? timer.due + timer.period : clock.now;
    timer.seq = ++lastSeq;
    const std::function<void()> call = timer.call;
    call();
}

void Scheduler::RunDue() {
    if (running) return;
    RunningFlag guard(running);
    dueItems.clear();
    for (const auto& t : timers)
        if (!t->cancelled && Due(t->due) && OwnerCanRun(t->owner))
            dueItems.push_back({t->due, t->seq, t->id, false});
    // A routine waiting on a predicate is a candidate every frame; if it holds, it fell due now.
    for (const auto& s : slots)
        if (!s->stopped && !s->running && clock.frameCount >= s->notBeforeFrame && Due(s->due))
            dueItems.push_back({WaitsOnPredicate(*s) ? clock.now : s->due, s->seq, s->id, true});
    std::sort(dueItems.begin(), dueItems.end(), [](const DueItem& a, const DueItem& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // An earlier item may have cancelled, stopped or destroyed what a later one belongs to. One
    // that throws does not keep the others from running.
    FirstError errors;
    for (std::size_t i = 0; i < dueItems.size(); ++i) {
        const DueItem item = dueItems[i];
        if (item.routine) {
            Slot* slot = FindSlot(item.id);
            if (slot && !slot->stopped && !slot->running && OwnerCanRun(slot->owner))
                errors.Run([&] {
                    if (Ready(*slot)) Drive(*slot);
                });
        } else {
            Timer* timer = FindTimer(item.id);
            if (timer && !timer->cancelled && OwnerCanRun(timer->owner)) errors.Run([&] { Fire(*timer); });
        }
    }
    Compact();
    errors.Rethrow();
}

double Scheduler::NextDue() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : timers)
        if (!t->cancelled && OwnerCanRun(t->owner)) next = std::min(next, t->due);
    for (const auto& s : slots)
        if (!s->stopped) next = std::min(next, WaitsOnPredicate(*s) ? clock.now : s->due);
    return next;
}

void Scheduler::Compact() {
    std::erase_if(timers, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
    std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->stopped && !s->running; });
}

std::size_t Scheduler::PendingInvokes() const {
    return std::size_t(std::count_if(timers.begin(), timers.end(),
                                     [](const std::unique_ptr<Timer>& t) { return !t->cancelled; }));
}

std::size_t Scheduler::RunningRoutines() const {
    return std::size_t(std::count_if(slots.begin(), slots.end(),
                                     [](const std::unique_ptr<Slot>& s) { return !s->stopped; }));
}

} // namespace Engine
