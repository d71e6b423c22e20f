/*
 * Steps a scene of objects through frames and runs their component hooks for activation, stepping
 * and destruction. StepTicks drives the frame: modules, pending Starts, fixed steps, updates,
 * routines and delayed calls, then EndOfFrame. Hooks may call back into the world at almost any
 * point, so loops go by index, flags are set before the hook they guard, and removals leave holes
 * or dead entries that are tidied later. Destruction has three stages shared through flags and
 * queues: marking stops a component's steps, finalizing runs its last hooks, and Sweep frees the
 * memory once the lists that point at it are cleaned.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace Platform {

namespace {

// Visits an object's children in order until `visit` says stop. A hook may move,
// add or remove children on the way; when the list has changed it is walked
// again from the start, which is safe because a second visit runs no hooks.
template <class Visit>
void ForEachChild(GameObject* object, Visit visit) {
    // This is the live list, not a copy. With children A, B, C, if visiting B at index 1 removes
    // A, index 1 now holds C, so the walk restarts at B and goes on to C. A child appended during
    // a visit is reached because the size is read each time round.
    const std::vector<Transform*>& children = object->transform()->children();
    for (std::size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        if (!visit(child->gameObject()))
            return;
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

}  // namespace

World::World() {
    MakeCurrent();
}

// Unloading the world destroys every object as Destroy would, hooks included,
// so that singletons can forget themselves.
World::~World() {
    // Hooks run below, and the static helpers they use must act on this world even if another was
    // current.
    MakeCurrent();
    routines_.Clear();
    // Only roots are finalized here, since FinalizeHooks goes down to their children. The size is
    // read each time round, so a root that a hook creates is finalized too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o != nullptr && o->transform_.parent_ == nullptr && !o->gone_) {
            MarkDestroyed(o);
            Finalize(o);
        }
    }
    // Cleared a second time because a destruction hook may have started a routine. The modules the
    // world owns are released last, after the objects that may still reach them.
    routines_.Clear();
    graveyard_.clear();
    transformChanges_.Clear();
    objects_.clear();
    modules_.clear();
    joiningModules_.clear();
    ownedModules_.clear();
    if (current_ == this)
        current_ = nullptr;
}

World& World::Current() {
    assert(current_ != nullptr && "no current world");
    return *current_;
}

void World::MakeCurrent() {
    // The published time is shared by all worlds, so it is replaced with this world's last frame
    // when the current world changes.
    current_ = this;
    PublishTime(Time::TicksToSeconds(frameTimeTicks_), Time::TicksToSeconds(lastFrameTicks_),
                false);
}

// `seconds` is the clock that hooks see as the time: the frame clock in most of the frame, the
// fixed clock inside a fixed step. The frame clock is published beside it in either case.
void World::PublishTime(double seconds, float deltaTime, bool inFixedStep) {
    Time::state_.deltaTime = deltaTime;
    Time::state_.fixedDeltaTime = static_cast<float>(Time::TicksToSeconds(Time::kFixedStepTicks));
    Time::state_.time = seconds;
    Time::state_.frameTime = Time::TicksToSeconds(frameTimeTicks_);
    Time::state_.frameCount = frame_;
    Time::state_.inFixedStep = inFixedStep;
}

// --- Objects --------------------------------------------------------------------

GameObject* World::NewObject(std::string name, Transform* parent) {
    objects_.push_back(
        std::unique_ptr<GameObject>(new GameObject(this, std::move(name), ++nextObjectId_)));
    GameObject* o = objects_.back().get();
    // Sweep uses the slot to free the object without a search, so it must match the index in
    // objects_ and is renumbered when the list is compacted.
    o->slot_ = objects_.size() - 1;
    if (parent != nullptr) {
        // A child takes its parent's scene, whatever scene new roots are joining. It is linked
        // directly, and its active state is derived here without hooks, as it has no components
        // yet.
        o->sceneHandle_ = parent->gameObject()->sceneHandle();
        o->transform_.parent_ = parent;
        parent->children_.push_back(&o->transform_);
        o->activeInHierarchy_ = o->activeSelf_ && parent->gameObject()->activeInHierarchy_;
    } else {
        o->sceneHandle_ = sceneOfNewObjects_;
        o->activeInHierarchy_ = o->activeSelf_;
    }
    return o;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent);
}

GameObject* World::Instantiate(const Template& recipe, Transform* parent, bool worldPositionStays) {
    GameObject* root = NewObject(recipe.name, nullptr);
    // Both flags are written directly, as a bare object has no hooks to run. Children created
    // under the root during the build get an inactive state from it, so the hierarchy stays
    // dormant until SetActive below.
    root->activeSelf_ = false;
    root->activeInHierarchy_ = false;
    if (recipe.build)
        recipe.build(*root);
    if (parent != nullptr)
        root->transform_.SetParent(parent, worldPositionStays);
    // Comes last, so that the hierarchy is complete and under its parent before the recipe's
    // active flag takes effect.
    root->SetActive(recipe.active);
    return root;
}

GameObject* World::Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    GameObject* root = NewObject(recipe.name, nullptr);
    root->activeSelf_ = false;
    root->activeInHierarchy_ = false;
    if (recipe.build)
        recipe.build(*root);
    if (parent != nullptr)
        root->transform_.SetParent(parent, false);
    // The pose is applied after the parenting, so that SetParent cannot alter it, and before
    // SetActive, so that it is in place when the object is switched on.
    root->transform_.SetPositionAndRotation(position, rotation);
    root->SetActive(recipe.active);
    return root;
}

void World::GetRootObjects(int sceneHandle, std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& o : objects_) {
        // Freed objects leave holes until enough of them are compacted away.
        if (o && !o->destroyed_ && o->transform_.parent_ == nullptr &&
            o->sceneHandle_ == sceneHandle)
            out.push_back(o.get());
    }
}

std::size_t World::objectCount() const {
    // An object marked by Destroy still counts until it is finalized, although the searches skip
    // it from the moment it is marked.
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& o) { return o && !o->gone_; }));
}

// --- Activation -------------------------------------------------------------------

void World::RefreshActiveInHierarchy(GameObject* object) {
    const Transform* parent = object->transform_.parent_;
    const bool nowActive =
        object->activeSelf_ && (parent == nullptr || parent->gameObject()->activeInHierarchy_);
    if (nowActive == object->activeInHierarchy_)
        return;
    // The whole subtree is marked before the first hook runs, so a hook that looks at another
    // object in it sees the new state, not a half-switched one. A destroyed object gets the flags
    // but no hooks.
    MarkActive(object, nowActive);
    if (object->destroyed_)
        return;
    if (nowActive) {
        RunEnableHooks(object);
    } else {
        RunDisableHooks(object);
    }
}

void World::MarkActive(GameObject* object, bool active) {
    object->activeInHierarchy_ = active;
    for (Transform* child : object->transform_.children_) {
        GameObject* c = child->gameObject();
        // A child switched off by itself is inactive whatever its parent does, so nothing below it
        // changes.
        if (c->activeSelf_)
            MarkActive(c, active);
    }
}

// Pre-order; every step re-checks the object, since a hook may switch it off,
// destroy it or change its children.
void World::RunEnableHooks(GameObject* object) {
    if (!object->activeInHierarchy_ || object->destroyed_)
        return;
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->destroyed_)
            continue;
        if (!c->awoken_) {
            // Set before the call, so that a hook that leads back here does not run Awake twice.
            c->awoken_ = true;
            c->Awake();
            if (!object->activeInHierarchy_ || object->destroyed_)
                return;
        }
        // Checked after Awake, which may have disabled or destroyed the component, or enabled it
        // already by another path.
        if (c->enabled_ && !c->enabledState_ && !c->destroyed_) {
            EnterEnabledState(c);
            c->OnEnable();
            if (!object->activeInHierarchy_ || object->destroyed_)
                return;
        }
    }
    ForEachChild(object, [&](GameObject* child) {
        RunEnableHooks(child);
        // Stops the walk over the remaining children once a child's hook has switched this object
        // off.
        return object->activeInHierarchy_;
    });
}

void World::RunDisableHooks(GameObject* object) {
    // Each object checks itself, so a child that a hook has made active again is left alone while
    // its siblings are still handled.
    if (object->activeInHierarchy_)
        return;
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->enabledState_) {
            LeaveEnabledState(c, true);
            c->OnDisable();
            if (object->activeInHierarchy_)
                return;  // switched back on by the hook
        } else if (c->routineCount_ > 0) {
            // Disabling a component leaves its routines running, but switching its object off
            // stops them. This catches a component that was disabled earlier and still has some.
            routines_.StopAll(c);
        }
    }
    ForEachChild(object, [this](GameObject* child) {
        RunDisableHooks(child);
        return true;
    });
}

void World::AwakeAndEnable(Component* c) {
    c->awoken_ = true;
    c->Awake();
    GameObject* o = c->gameObject_;
    // Awake may have destroyed or disabled the component, switched its object off, or already
    // brought it into the enabled state; in each case OnEnable must not follow here.
    if (c->destroyed_ || !o->activeInHierarchy_ || !c->enabled_ || c->enabledState_)
        return;
    EnterEnabledState(c);
    c->OnEnable();
}

void World::EnterEnabledState(Component* c) {
    c->enabledState_ = true;
    // Zero means never enabled, as the counter hands out numbers from 1. Order and priority are
    // fixed at the first enable, so a component switched off and on again keeps its place among
    // the others.
    if (c->enableOrder_ == 0) {
        c->enableOrder_ = ++nextEnableOrder_;
        c->priority_ = c->executionPriority();
    }
    if (c->started_) {
        SetRunnable(c, true);
    } else if (!c->pendingStart_) {
        c->pendingStart_ = true;
        pendingStart_.push_back(c);
    }
}

void World::LeaveEnabledState(Component* c, bool stopRoutines) {
    // An entry in pendingStart_ is left where it is; StartPass skips it if the component is still
    // disabled by then.
    c->enabledState_ = false;
    SetRunnable(c, false);
    if (stopRoutines && c->routineCount_ > 0)
        routines_.StopAll(c);
}

void World::SetComponentEnabled(Component* c, bool value) {
    if (c->enabled_ == value)
        return;
    c->enabled_ = value;
    // On an inactive object only the wish is stored. RunEnableHooks reads it when the object is
    // switched on.
    if (c->destroyed_ || !c->gameObject_->activeInHierarchy_)
        return;
    if (value && !c->enabledState_) {
        if (!c->awoken_) {  // switched on by an earlier sibling's Awake
            AwakeAndEnable(c);
            return;
        }
        EnterEnabledState(c);
        c->OnEnable();
    } else if (!value && c->enabledState_) {
        LeaveEnabledState(c, false);  // routines keep running
        c->OnDisable();
    }
}

void World::SetRunnable(Component* c, bool runnable) {
    // Keeps adds and removes paired: a component enters the lists once and leaves them once,
    // however often this is called.
    if (c->runnable_ == runnable)
        return;
    c->runnable_ = runnable;
    for (DispatchList* list : {&fixedUpdates_, &updates_, &lateUpdates_, &runnables_}) {
        if (runnable) {
            list->Add(c);
        } else {
            list->Remove(c);
        }
    }
}

// --- The frame ------------------------------------------------------------------------

void World::StepTicks(std::int64_t frameTicks) {
    MakeCurrent();
    // The cap also bounds the fixed steps. With 1/3 s at most and less than one 0.02 s step left
    // over from before, a frame runs no more than 17 of them. A negative time counts as zero, and
    // the frame still runs.
    frameTicks = std::clamp<std::int64_t>(frameTicks, 0, Time::kMaximumFrameTicks);
    ++frame_;
    frameTimeTicks_ += frameTicks;
    lastFrameTicks_ = frameTicks;
    const double now = Time::TicksToSeconds(frameTimeTicks_);
    const auto frameDelta = static_cast<float>(Time::TicksToSeconds(frameTicks));
    PublishTime(now, frameDelta, false);
    routines_.SetClock(frame_, fixedStep_, frameTimeTicks_);

    // 1.
    RunModules([](WorldModule& m) { m.BeginFrame(); });
    MainThreadQueue::RunPending();
    DeliverNotifications();
    // 2.
    StartPass();
    // 3.
    fixedAccumulator_ += frameTicks;
    // What does not fill a step is carried over: a 0.05 s frame with nothing carried in runs two
    // steps and leaves 0.01 s for the next frame.
    while (fixedAccumulator_ >= Time::kFixedStepTicks) {
        fixedAccumulator_ -= Time::kFixedStepTicks;
        FixedStep();
    }
    // The fixed steps published their own clock and delta, so the frame's values are put back
    // before Start and Update read them.
    PublishTime(now, frameDelta, false);
    // 4.
    StartPass();
    // 5.
    updates_.Run([](Component* c) { c->Update(); });
    routines_.RunFramePass(frame_, frameTimeTicks_);
    RunDelayedCalls();
    // 6.
    RunModules([](WorldModule& m) { m.AnimationUpdate(); });
    // 7.
    lateUpdates_.Run([](Component* c) { c->LateUpdate(); });
    RunModules([](WorldModule& m) { m.PreRender(); });
    RunModules([](WorldModule& m) { m.Render(); });
    EndOfFrame();
    RunModules([](WorldModule& m) { m.EndFrame(); });
}

void World::FixedStep() {
    ++fixedStep_;
    // The fixed clock plus the accumulator equals the frame clock here, so fixed time never runs
    // ahead. In the first step of a 0.05 s first frame it is 0.02 s, with 0.03 s still in the
    // accumulator.
    fixedTimeTicks_ += Time::kFixedStepTicks;
    PublishTime(Time::TicksToSeconds(fixedTimeTicks_), Time::state_.fixedDeltaTime, true);
    fixedUpdates_.Run([](Component* c) { c->FixedUpdate(); });
    RunModules([](WorldModule& m) { m.AfterFixedStep(); });
    routines_.RunFixedStepPass(fixedStep_);
}

// Components enabled during the pass (by another's Start) start in the same pass.
void World::StartPass() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Cleared even if the entry is skipped below, so that a component disabled before its
        // Start is queued again when it is next enabled.
        c->pendingStart_ = false;
        if (c->destroyed_ || c->started_ || !c->enabledState_)
            continue;
        c->started_ = true;
        // Must come before Start. If Start disables the component, LeaveEnabledState takes it out
        // of the lists again; the other order would put a disabled component back in.
        SetRunnable(c, true);
        c->Start();
    }
    pendingStart_.clear();
}

void World::AddModule(WorldModule* module) {
    if (module == nullptr ||
        std::find(modules_.begin(), modules_.end(), module) != modules_.end() ||
        std::find(joiningModules_.begin(), joiningModules_.end(), module) !=
            joiningModules_.end()) {
        return;
    }
    // Inserting during a pass would shift the modules under the running index, so a newcomer waits
    // in joiningModules_. A null module or one already added is ignored.
    if (modulePasses_ > 0) {
        joiningModules_.push_back(module);
    } else {
        InsertModule(module);
    }
}

// After every module of the same or a lower priority, so that ties keep the
// order they were added in.
void World::InsertModule(WorldModule* module) {
    const int priority = module->priority();
    // With priorities 0, 10, 10, 20, a new module of priority 10 goes just before the 20. No holes
    // may be in the list here, since every entry is asked for its priority.
    const auto at = std::find_if(modules_.begin(), modules_.end(),
                                 [priority](WorldModule* m) { return m->priority() > priority; });
    modules_.insert(at, module);
}

void World::RemoveModule(WorldModule* module) {
    std::erase(joiningModules_, module);
    if (modulePasses_ == 0) {
        std::erase(modules_, module);
    } else {
        // Erasing would move later modules down one place and make the running pass miss one, so
        // the entry becomes a hole that RunModules removes.
        std::replace(modules_.begin(), modules_.end(), module, static_cast<WorldModule*>(nullptr));
    }
}

// By index, over the modules that stood when the pass began: a hook may add one
// (the physics scene is made on first use), which joins when the pass is over,
// or remove one, which leaves a hole until then.
template <class Call>
void World::RunModules(Call call) {
    ++modulePasses_;
    for (std::size_t i = 0, n = modules_.size(); i < n; ++i) {
        if (modules_[i] != nullptr)
            call(*modules_[i]);
    }
    // Passes can nest, for example when a module's hook calls NotifyWorldShifted. Only the
    // outermost one may close holes and insert newcomers, as the outer loops still hold indexes
    // into the list.
    if (--modulePasses_ > 0)
        return;
    std::erase(modules_, nullptr);
    for (std::size_t i = 0; i < joiningModules_.size(); ++i)
        InsertModule(joiningModules_[i]);
    joiningModules_.clear();
}

void World::NotifyWorldShifted(Vector3 offset) {
    RunModules([offset](WorldModule& m) { m.OnWorldShifted(offset); });
}

WorldModule& World::AdoptModule(std::unique_ptr<WorldModule> module) {
    WorldModule& adopted = *module;
    ownedModules_.push_back(std::move(module));
    AddModule(&adopted);
    return adopted;
}

void World::QueueApplicationFocus(bool hasFocus) {
    notifications_.push_back({true, hasFocus});
}
void World::QueueApplicationPause(bool paused) {
    notifications_.push_back({false, paused});
}

void World::DeliverNotifications() {
    // Notifications go out in the order they were queued. One queued by a handler is delivered in
    // this same loop, and the copy below stays valid if that makes the list grow.
    for (std::size_t k = 0; k < notifications_.size(); ++k) {
        const Notification n = notifications_[k];
        runnables_.Run([n](Component* c) {
            if (n.focus) {
                c->OnApplicationFocus(n.value);
            } else {
                c->OnApplicationPause(n.value);
            }
        });
    }
    notifications_.clear();
}

// --- Delayed calls ----------------------------------------------------------------------

void World::ScheduleInvoke(Component* c, const InvokeMember& m, float seconds) {
    if (c->destroyed_)
        return;
    // The due time counts from the frame clock, also when called inside a fixed step. The frame
    // number is kept so that a call with no delay still waits for a later frame.
    delayedCalls_.push_back({c, m, frameTimeTicks_ + Time::SecondsToTicks(seconds), frame_, true});
    ++c->invokeCount_;
}

// A null `m` cancels all of the component's calls.
void World::CancelInvokes(Component* c, const InvokeMember* m) {
    if (c->invokeCount_ == 0)
        return;
    for (DelayedCall& d : delayedCalls_) {
        if (d.live && d.target == c && (m == nullptr || d.member == *m)) {
            // Only marked dead, not erased, because this may be called from a delayed call while
            // RunDelayedCalls is walking the list by index.
            d.live = false;
            --c->invokeCount_;
            cancelledCalls_ = true;  // swept at the next pass over delayed calls
        }
    }
}

bool World::HasInvoke(const Component* c, const InvokeMember* m) const {
    if (c->invokeCount_ == 0)
        return false;
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& d) {
        return d.live && d.target == c && (m == nullptr || d.member == *m);
    });
}

// Calls made while this pass runs wait for the next frame.
void World::RunDelayedCalls() {
    // Starts from the cancel flag, so that entries cancelled since the last pass are swept even if
    // no call is due. With neither, the list is not rewritten.
    bool ranAny = cancelledCalls_;
    cancelledCalls_ = false;
    for (std::size_t i = 0, n = delayedCalls_.size(); i < n; ++i) {
        if (!delayedCalls_[i].live)
            continue;
        // A copy, since the call may schedule another and make the list reallocate.
        const DelayedCall d = delayedCalls_[i];
        // A call made in LateUpdate of frame 5 with no delay runs in frame 6. Calls due in the
        // same frame run in the order they were made, not by due time.
        if (d.madeFrame >= frame_ || d.dueTicks > frameTimeTicks_)
            continue;
        // Retired before it runs, so that the callee no longer finds itself pending and can
        // schedule itself again.
        delayedCalls_[i].live = false;
        --d.target->invokeCount_;
        ranAny = true;
        d.member.thunk(d.target, d.member.bytes);
    }
    if (ranAny)
        std::erase_if(delayedCalls_, [](const DelayedCall& d) { return !d.live; });
}

// --- Destruction ----------------------------------------------------------------------

void World::Destroy(GameObject* object, float seconds) {
    if (object == nullptr || object->destroyed_)
        return;
    if (seconds > 0.0f) {
        // The object is not marked yet, so it goes on stepping as usual until EndOfFrame finds the
        // time due.
        timedDestroys_.push_back({object, frameTimeTicks_ + Time::SecondsToTicks(seconds)});
        return;
    }
    MarkDestroyed(object);
    // Only the top object is queued, though its whole subtree is marked. If a child was queued
    // earlier as well, Finalize ignores whichever entry finds its object already gone.
    destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
    if (component == nullptr || component->destroyed_)
        return;
    MarkComponentDestroyed(component);
    componentDestroyQueue_.push_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    // Tests gone_ rather than destroyed_, so an object already waiting in the queue can be
    // finalized now. The hooks run inside this call, but the memory stays until Sweep.
    if (object == nullptr || object->gone_)
        return;
    MarkDestroyed(object);
    Finalize(object);
}

void World::MarkComponentDestroyed(Component* c) {
    c->destroyed_ = true;
    // enabledState_ is left set on purpose: FinalizeComponent reads it to tell whether OnDisable
    // is still owed.
    SetRunnable(c, false);
    if (c->routineCount_ > 0)
        routines_.StopAll(c);
    if (c->invokeCount_ > 0)
        CancelInvokes(c, nullptr);
}

void World::MarkDestroyed(GameObject* object) {
    object->destroyed_ = true;
    for (auto& c : object->components_)
        MarkComponentDestroyed(c.get());
    for (Transform* child : object->transform_.children_)
        MarkDestroyed(child->gameObject());
}

void World::FinalizeComponent(Component* c) {
    if (c->finalized_)
        return;
    // Set first, so that a hook which destroys the same object again does not run the hooks twice.
    c->finalized_ = true;
    if (c->enabledState_) {
        LeaveEnabledState(c, true);
        c->OnDisable();
    }
    // A component that never woke gets no OnDestroy.
    if (c->awoken_)
        c->OnDestroy();
    // Looked at again because the hooks above may have started routines, and because an object
    // that a hook moved under a going one gets here without having been marked.
    if (c->routineCount_ > 0)
        routines_.StopAll(c);
    if (c->invokeCount_ > 0)
        CancelInvokes(c, nullptr);
    sweepNeeded_ = true;
}

void World::FinalizeHooks(GameObject* object) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        FinalizeComponent(object->components_[i].get());
    }
    ForEachChild(object, [this](GameObject* child) {
        FinalizeHooks(child);
        return true;
    });
    if (!object->gone_) {  // a hook may have finalized it already
        object->gone_ = true;
        goneObjects_.push_back(object);
    }
    // Drops the timers while the object still exists; one left behind would hand a freed pointer
    // to Destroy later.
    std::erase_if(timedDestroys_, [object](const TimedDestroy& t) { return t.object == object; });
}

void World::Finalize(GameObject* object) {
    if (object->gone_)
        return;
    FinalizeHooks(object);
    // Done after the hooks, so that they still find the object under its parent. Descendants keep
    // their links within the subtree.
    object->transform_.Detach();
    sweepNeeded_ = true;
}

void World::EndOfFrame() {
    for (std::size_t i = 0; i < timedDestroys_.size();) {
        if (timedDestroys_[i].dueTicks <= frameTimeTicks_) {
            GameObject* o = timedDestroys_[i].object;
            // Removed before Destroy, and the index stays put because the next entry has moved
            // into this place. What falls due here is finalized further down in this same frame.
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(o);
        } else {
            ++i;
        }
    }
    // Components first, so that one whose object also goes is not touched after it.
    for (std::size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        Component* c = componentDestroyQueue_[i];
        // Skips a component that already went with its object, for example through
        // DestroyImmediate; the object keeps ownership of it until it is freed.
        if (c->finalized_ || c->gameObject_->gone_)
            continue;
        FinalizeComponent(c);
        auto& list = c->gameObject_->components_;
        const auto it = std::find_if(list.begin(), list.end(),
                                     [c](const auto& owned) { return owned.get() == c; });
        // Ownership moves to the graveyard instead of ending here, because the dispatch lists and
        // pendingStart_ may still point at the component until Sweep.
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
    componentDestroyQueue_.clear();
    // The queue may grow as hooks destroy further objects, and those are finalized in this same
    // frame.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
        Finalize(destroyQueue_[i]);
    destroyQueue_.clear();
    Sweep();
}

// Costs what went and what runs, never every object: the dispatch lists hold
// only runnable components, and the objects list is visited only where one went.
void World::Sweep() {
    if (!sweepNeeded_)
        return;
    sweepNeeded_ = false;
    // Everything that may still point at a finalized component is cleaned before the graveyard and
    // the objects release it.
    for (DispatchList* list : {&fixedUpdates_, &updates_, &lateUpdates_, &runnables_})
        list->Purge();
    std::erase_if(pendingStart_, [](const Component* c) { return c->finalized_; });
    routines_.Sweep();
    graveyard_.clear();
    // A destruction hook may have moved a going object under one that stays, or
    // the other way round: cut those links before the memory goes. A child that
    // stays becomes a root, so its world pose changes.
    for (GameObject* o : goneObjects_) {
        Transform& t = o->transform_;
        if (t.parent_ != nullptr && !t.parent_->gameObject()->gone_)
            t.Detach();
        for (Transform* child : t.children_) {
            if (!child->gameObject()->gone_)
                child->BecomeRoot();
        }
    }
    // A separate loop, because the one above reads gone_ through parents and children that may be
    // going too; all of them must still exist while the links are cut.
    for (GameObject* o : goneObjects_) {
        transformChanges_.Forget(o->transform_);
        objects_[o->slot_].reset();
        ++objectHoles_;
    }
    goneObjects_.clear();
    // Compacts once more than half the slots are holes: of 10 slots, 5 holes are left alone and a
    // sixth shrinks the list to 4. Creation order is kept, which the searches rely on.
    if (objectHoles_ * 2 > objects_.size()) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->slot_ = i;
        objectHoles_ = 0;
    }
}

// --- Searches -------------------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o && !o->destroyed_ && o->activeInHierarchy_ && o->name_ == name)
            return o.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag)
            return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag)
            out.push_back(o.get());
    }
    return out;
}

}  // namespace Platform
