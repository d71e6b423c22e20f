#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/FramePool.h"

namespace Platform {

class Component;
class RoutineScheduler;
struct RoutinePromise;

// What a suspended routine waits for.
enum class RoutineWait : std::uint8_t { None, NextFrame, NextFixedStep, Seconds, Until, Routine };

// Names one started routine. It stays set after the routine ends, like a
// reference that is never cleared; `IsRunning` tells whether it still runs.
class RoutineHandle {
  public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return slot_ != kNone; }
    void Reset() { *this = RoutineHandle{}; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* s, std::uint32_t slot, std::uint32_t gen)
        : scheduler_(s), slot_(slot), gen_(gen) {}
    RoutineScheduler* scheduler_ = nullptr;
    std::uint32_t slot_ = kNone;
    std::uint32_t gen_ = 0;
};

// The return type of a routine: a member function of a component written as a
// coroutine (`Routine Blink() { ...; co_await NextFrame(); ... }`). Nothing runs
// until the component starts it; a routine that is never started is dropped.
class Routine {
  public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Drop();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Drop(); }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

  private:
    void Drop() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct RoutinePromise {
    // Scheduling state, written by the awaiters and read by the scheduler.
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::uint32_t slot = RoutineHandle::kNone;
    RoutineWait wait = RoutineWait::None;
    bool stopped = false;
    bool ended = false;
    std::int64_t waitFrame = 0;
    std::int64_t waitFixedStep = 0;
    std::int64_t resumeAtTicks = 0;
    bool (*untilTest)(void*) = nullptr;
    void* untilState = nullptr;
    RoutineHandle awaited;

    Routine get_return_object() { return Routine{Routine::Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        FramePool::Free(block, size);
    }
};

// --- Waits -----------------------------------------------------------------

// Resumes in the update phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step's trigger contacts: not at all in a frame
// without a fixed step, twice in a frame with two.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the update phase of the first later frame whose game time has
// passed the given number of seconds.
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the update phase of the first later frame in which the test holds.
template <class Test>
struct Until {
    explicit Until(Test t) : test(std::move(t)) {}
    Test test;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
        RoutinePromise& p = h.promise();
        p.untilTest = [](void* state) { return static_cast<bool>((*static_cast<Test*>(state))()); };
        p.untilState = &test;
        SuspendUntil(p);
    }
    void await_resume() const noexcept {}

  private:
    static void SuspendUntil(RoutinePromise& p) noexcept;
};

// Waits for another routine to end (or to be stopped).
struct RoutineAwaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept;
    void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(RoutineHandle h) noexcept {
    return RoutineAwaiter{h};
}

// Awaiting a routine object starts it on the awaiting routine's owner and waits for it.
struct NestedRoutineAwaiter {
    Routine routine;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<RoutinePromise> h);
    void await_resume() const noexcept {}
};
inline NestedRoutineAwaiter operator co_await(Routine&& r) noexcept {
    return NestedRoutineAwaiter{std::move(r), {}};
}

namespace Detail {
void SuspendUntil(RoutinePromise& p) noexcept;
}

template <class Test>
void Until<Test>::SuspendUntil(RoutinePromise& p) noexcept {
    Detail::SuspendUntil(p);
}

}  // namespace Platform
