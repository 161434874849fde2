#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

// Resume after this many seconds of scaled time; zero or less waits for the next frame.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
};

// Resume in the next frame.
struct NextFrame {};

// Resume in the first frame where the predicate holds. It is asked at the co_await (so one that
// already holds does not wait) and then once per frame, with the delayed calls after Update; never
// while the routine's object is inactive, as the routine has ended then.
struct WaitUntil {
    std::function<bool()> predicate;

    template <typename Predicate>
    explicit WaitUntil(Predicate&& predicate) : predicate(std::forward<Predicate>(predicate)) {
        // GCC 12 destroys a lambda that is a temporary of a co_await expression at the wrong address.
        // One that captures only pointers and plain values has nothing to destroy.
        static_assert(std::is_lvalue_reference_v<Predicate> ||
                          std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>> ||
                          std::is_same_v<std::remove_cvref_t<Predicate>, std::function<bool()>>,
                      "a WaitUntil predicate that owns something (a string, a shared pointer) must be "
                      "named before the co_await and passed by name");
        if (!this->predicate) throw std::invalid_argument("WaitUntil needs a predicate");
    }
};

// Names one started routine. It never owns the routine, so copies are free and a handle to a
// routine that has ended simply stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsEmpty() const { return id == 0; }
    explicit operator bool() const { return id != 0; }
    std::uint64_t Id() const { return id; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}
    std::uint64_t id = 0;
};

// A timed routine written as a C++20 coroutine:
//     Engine::Routine Blink() { while (true) { Toggle(); co_await Engine::WaitForSeconds(0.5f); } }
// It does nothing until started with Behaviour::StartRoutine. Inside, `co_await` accepts
// WaitForSeconds, NextFrame, WaitUntil, or another Routine (which runs to its end before this one
// goes on).
// Take parameters by value: the routine outlives the call that created it. For the same reason a
// lambda routine must not capture; pass what it needs as parameters instead.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, Frame, Until, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0;
        std::function<bool()> until;
        Handle child;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Wait {
            promise_type* promise;
            WaitKind kind;
            float seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {
                promise->waitKind = kind;
                promise->waitSeconds = seconds;
            }
            void await_resume() const noexcept {}
        };

        // The predicate waits in the promise, where the scheduler asks it once per frame.
        struct Until {
            promise_type* promise;
            bool await_ready() const {
                if (!promise->until()) return false;
                promise->until = nullptr;
                return true;
            }
            void await_suspend(Handle) const noexcept { promise->waitKind = WaitKind::Until; }
            void await_resume() const noexcept {}
        };

        // Owns the nested routine while the parent waits on it, so stopping the parent frees both.
        struct Nested {
            promise_type* promise;
            Handle routine;
            Nested(promise_type* promise, Handle routine) : promise(promise), routine(routine) {}
            Nested(Nested&& other) noexcept
                : promise(other.promise), routine(std::exchange(other.routine, {})) {}
            Nested& operator=(Nested&&) = delete;
            ~Nested() {
                if (routine) routine.destroy();
            }
            bool await_ready() const noexcept { return !routine; }
            void await_suspend(Handle) noexcept {
                promise->waitKind = WaitKind::Child;
                promise->child = routine;
            }
            void await_resume() {
                promise->child = {};
                if (routine && routine.promise().error) std::rethrow_exception(routine.promise().error);
            }
        };

        Wait await_transform(WaitForSeconds wait) {
            return wait.seconds > 0 ? Wait{this, WaitKind::Seconds, wait.seconds}
                                    : Wait{this, WaitKind::Frame, 0};
        }
        Wait await_transform(NextFrame) { return Wait{this, WaitKind::Frame, 0}; }
        Until await_transform(WaitUntil&& wait) {
            until = std::move(wait.predicate);
            return Until{this};
        }
        Nested await_transform(Routine&& nested) { return Nested(this, nested.Release()); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool IsEmpty() const { return !handle; }
    // Hands the coroutine frame to the caller, who must destroy it.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle handle) : handle(handle) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

} // namespace Engine
