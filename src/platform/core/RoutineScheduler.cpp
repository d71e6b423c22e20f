/*
 * Steps coroutines from the frame and fixed-step passes and frees them once they are over. The
 * await_suspend functions write into the promise what a routine waits for; the passes read that,
 * resume what is due and then sweep. Each step goes through Resume, which calls Finish when the
 * body is done. MarkDead releases the slot but leaves the promise in routines_ until Sweep, so
 * loops over that list skip promises whose slot is kNone. The clock has to be set before routines
 * run, since new waits are measured from it.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Platform {

// --- Waits -----------------------------------------------------------------

void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
    // RunFramePass asks for a frame later than the stored one, so a routine that starts waiting in
    // frame 10 goes on in frame 11 at the earliest.
    RoutinePromise& p = h.promise();
    p.wait = RoutineWait::NextFrame;
    p.waitFrame = p.scheduler->frame();
}

void NextFixedStep::await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
    RoutinePromise& p = h.promise();
    p.wait = RoutineWait::NextFixedStep;
    p.waitFixedStep = p.scheduler->fixedStep();
}

void Seconds::await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
    RoutinePromise& p = h.promise();
    p.wait = RoutineWait::Seconds;
    p.waitFrame = p.scheduler->frame();
    p.resumeAtTicks = p.scheduler->nowTicks() + Time::SecondsToTicks(seconds);
}

void Detail::SuspendUntil(RoutinePromise& p) noexcept {
    p.wait = RoutineWait::Until;
    p.waitFrame = p.scheduler->frame();
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
    RoutinePromise& p = h.promise();
    p.wait = RoutineWait::Routine;
    p.awaited = target;
}

bool NestedRoutineAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    RoutinePromise& p = h.promise();
    // Start runs the nested routine's first step before it returns. If that step ended it, or
    // Start refused it, returning false carries on with the outer routine without suspending.
    started = p.scheduler->Start(p.owner, std::move(routine));
    if (!started.IsRunning())
        return false;  // ended in its first step: go straight on
    p.wait = RoutineWait::Routine;
    p.awaited = started;
    return true;
}

void RoutinePromise::unhandled_exception() {
    try {
        // Rethrowing gives the current exception a type to catch. It stops here, so the routine
        // counts as done and Finish wakes its awaiters as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

bool RoutineHandle::IsRunning() const {
    return scheduler_ != nullptr && scheduler_->IsRunning(*this);
}

// --- Scheduler -------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine)
        return {};
    GameObject* go = owner != nullptr ? owner->gameObject() : nullptr;
    if (go == nullptr || !go->activeInHierarchy() || owner->isDestroyed()) {
        Log::Error("Routine couldn't be started because the game object '",
                   go != nullptr ? go->name() : std::string("?"), "' is inactive");
        return {};
    }
    // From here the scheduler owns the frame, and Sweep destroys it.
    Handle h = routine.Release();
    RoutinePromise* p = &h.promise();
    p->scheduler = this;
    p->owner = owner;

    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[slot].promise = p;
    p->slot = slot;
    routines_.push_back(p);
    ++owner->routineCount_;
    ++live_;

    // Built before the first step, because that step may end the routine and MarkDead then changes
    // the slot's generation. The caller's handle must keep the old one, so that it reads as not
    // running.
    const RoutineHandle handle{this, slot, slots_[slot].gen};
    Resume(p);
    return handle;
}

bool RoutineScheduler::IsAlive(const RoutineHandle& h) const {
    if (h.slot_ >= slots_.size())
        return false;
    const Slot& s = slots_[h.slot_];
    return s.gen == h.gen_ && s.promise != nullptr;
}

bool RoutineScheduler::IsRunning(const RoutineHandle& h) const {
    if (!IsAlive(h))
        return false;
    const RoutinePromise* p = slots_[h.slot_].promise;
    return !p->stopped && !p->ended;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    // Empty handles, handles of another scheduler and handles of dead routines are ignored.
    // Awaiters aren't woken from here; the next frame pass finds that their target no longer runs.
    if (handle.scheduler_ != this || !IsAlive(handle))
        return;
    RoutinePromise* p = slots_[handle.slot_].promise;
    p->stopped = true;
    MarkDead(p);
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutinePromise* p = routines_[i];
        if (p->owner == owner && p->slot != RoutineHandle::kNone) {
            p->stopped = true;
            MarkDead(p);
        }
    }
}

void RoutineScheduler::MarkDead(RoutinePromise* p) {
    // Makes a second call harmless: a promise enters dead_ once, so its frame is destroyed once
    // and the counters drop once.
    if (p->slot == RoutineHandle::kNone)
        return;
    Slot& s = slots_[p->slot];
    s.promise = nullptr;
    ++s.gen;
    freeSlots_.push_back(p->slot);
    p->slot = RoutineHandle::kNone;
    dead_.push_back(p);
    // The owner is written to here, so a component has to outlive its live routines.
    --p->owner->routineCount_;
    --live_;
}

void RoutineScheduler::Resume(RoutinePromise* p) {
    const Handle h = Handle::from_promise(*p);
    // Cleared first, as the step sets its own next wait. While it runs, None keeps passes and
    // WakeAwaiters from resuming it again.
    p->wait = RoutineWait::None;
    h.resume();
    if (h.done()) {
        Finish(p);
    } else if (p->stopped) {
        MarkDead(p);
    }
}

void RoutineScheduler::Finish(RoutinePromise* p) {
    p->ended = true;
    if (p->slot == RoutineHandle::kNone)
        return;  // stopped during its last step
    // Copied before MarkDead, which clears the slot and raises the generation. Awaiters of slot 2,
    // generation 5 still hold 5 when the slot has moved on to 6.
    const std::uint32_t slot = p->slot;
    const std::uint32_t gen = slots_[slot].gen;
    MarkDead(p);
    WakeAwaiters(slot, gen);
}

void RoutineScheduler::WakeAwaiters(std::uint32_t slot, std::uint32_t gen) {
    // Goes by index because a resumed routine may start others and make the vector reallocate.
    // Wakes can nest: if A awaits B and B awaits C, the end of C resumes B, whose end resumes A.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutinePromise* p = routines_[i];
        if (p->slot != RoutineHandle::kNone && !p->stopped && p->wait == RoutineWait::Routine &&
            p->awaited.slot_ == slot && p->awaited.gen_ == gen) {
            Resume(p);
        }
    }
}

void RoutineScheduler::RunFixedStepPass(std::int64_t fixedStep) {
    fixedStep_ = fixedStep;
    // Routines started during the pass land beyond n and aren't visited. The bound holds as long
    // as nothing sweeps before the loop ends.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutinePromise* p = routines_[i];
        if (p->slot == RoutineHandle::kNone || p->stopped)
            continue;
        if (p->wait == RoutineWait::NextFixedStep && fixedStep > p->waitFixedStep)
            Resume(p);
    }
    Sweep();
}

void RoutineScheduler::RunFramePass(std::int64_t frame, std::int64_t nowTicks) {
    frame_ = frame;
    nowTicks_ = nowTicks;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutinePromise* p = routines_[i];
        if (p->slot == RoutineHandle::kNone || p->stopped)
            continue;
        bool due = false;
        switch (p->wait) {
            case RoutineWait::NextFrame:
                due = frame > p->waitFrame;
                break;
            case RoutineWait::Seconds:
                // Even a wait of zero seconds takes one frame. A wait of 0.1 s is 300,000,000
                // ticks, or six frames of 50,000,000.
                due = frame > p->waitFrame && nowTicks >= p->resumeAtTicks;
                break;
            case RoutineWait::Until:
                due = frame > p->waitFrame && p->untilTest(p->untilState);
                break;
            case RoutineWait::Routine:
                // Catches targets that were stopped, since only a routine that ends by itself
                // wakes its awaiters directly.
                due = !IsRunning(p->awaited);
                break;
            case RoutineWait::NextFixedStep:
            case RoutineWait::None:
                break;
        }
        // Checked again because the test just called may itself have stopped this routine.
        if (due && p->slot != RoutineHandle::kNone && !p->stopped)
            Resume(p);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Destroying a frame runs its locals' destructors, which may stop further
    // routines; those join the next batch.
    while (!dead_.empty()) {
        std::swap(dead_, sweeping_);
        // Has to come before the frames are destroyed, since it reads each promise's slot and the
        // promise lives in its frame.
        std::erase_if(routines_,
                      [](const RoutinePromise* p) { return p->slot == RoutineHandle::kNone; });
        for (RoutinePromise* p : sweeping_)
            Handle::from_promise(*p).destroy();
        sweeping_.clear();
    }
}

void RoutineScheduler::Clear() {
    for (RoutinePromise* p : routines_) {
        if (p->slot != RoutineHandle::kNone) {
            p->stopped = true;
            MarkDead(p);
        }
    }
    Sweep();
}

}  // namespace Platform
