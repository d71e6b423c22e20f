#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace Platform {

/*
 * The routine scheduler.
 *
 * Inputs: routines handed over by StartCoroutine (their first step runs inside
 * that call), the frame counter, the fixed-step counter and the game time that
 * the world sets before each pass.
 * State: every live routine in the order it was started, and a slot table that
 * turns handles into routines without dangling (a slot's generation changes
 * when its routine dies).
 * Outputs: resumed routines. Fixed-step passes resume routines waiting for the
 * fixed step; frame passes resume routines waiting for the next frame, for
 * seconds or for a test. A routine that ends wakes its awaiters at once.
 *
 * Stopping only marks a routine; its frame is destroyed at the next sweep,
 * never while it is on the stack, so a routine that stops itself finishes its
 * current step.
 */
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    bool IsRunning(const RoutineHandle& handle) const;

    void RunFixedStepPass(std::int64_t fixedStep);
    void RunFramePass(std::int64_t frame, std::int64_t nowTicks);
    // Destroys the frames of ended and stopped routines.
    void Sweep();
    void Clear();

    std::int64_t frame() const { return frame_; }
    std::int64_t fixedStep() const { return fixedStep_; }
    std::int64_t nowTicks() const { return nowTicks_; }
    void SetClock(std::int64_t frame, std::int64_t fixedStep, std::int64_t nowTicks) {
        frame_ = frame;
        fixedStep_ = fixedStep;
        nowTicks_ = nowTicks;
    }
    std::size_t liveCount() const { return live_; }

  private:
    struct Slot {
        RoutinePromise* promise = nullptr;
        std::uint32_t gen = 0;
    };
    using Handle = Routine::Handle;

    void Resume(RoutinePromise* p);
    void Finish(RoutinePromise* p);
    void MarkDead(RoutinePromise* p);
    void WakeAwaiters(std::uint32_t slot, std::uint32_t gen);
    bool IsAlive(const RoutineHandle& h) const;

    std::vector<RoutinePromise*> routines_;  // start order; null once swept
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<RoutinePromise*> dead_;
    std::vector<RoutinePromise*> sweeping_;
    std::size_t live_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t fixedStep_ = 0;
    std::int64_t nowTicks_ = 0;
};

}  // namespace Platform
