#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DispatchList.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/WorldModule.h"

namespace Platform {

/*
 * The world: every scene object, and the frame that steps them.
 *
 * One frame, in this order:
 *   1. modules' BeginFrame (input is sampled), then the work that outside
 *      services posted to the main thread, then queued focus and pause
 *      notifications;
 *   2. start pass;
 *   3. as many fixed steps as the accumulated frame time holds (0.02 s each):
 *      FixedUpdate, modules' AfterFixedStep (trigger contacts), then routines
 *      waiting for the fixed step;
 *   4. start pass (for what the fixed steps switched on);
 *   5. Update; routines waiting for the next frame, seconds or a test; due
 *      delayed calls;
 *   6. modules' AnimationUpdate;
 *   7. LateUpdate; modules' PreRender (world matrices, interface layout), then
 *      their Render; end-of-frame destruction; modules' EndFrame (audio).
 * Components step by execution priority, then by first enable; modules by
 * their priority, then by the order they were added. The frame time is capped
 * at 1/3 s. Time is kept in integer ticks (see Time).
 *
 * Two rules that follow from this order and that the game relies on:
 * - A NextFixedStep awaited inside a FixedUpdate waits for the step under way:
 *   the routine goes on after that same step's trigger contacts.
 * - An object switched on inside a fixed step is in that step's contact pass,
 *   so its trigger messages can reach it before its Start (which runs at the
 *   start pass after the fixed steps).
 *
 * What a frame costs follows what runs, not what stands: only runnable
 * components are in the per-hook dispatch lists (a switched-off pool costs
 * nothing; delayed calls still reach it), the end-of-frame sweep visits only
 * what went, and the modules that keep world poses learn what moved from the
 * transforms' change feed instead of polling.
 */
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that the static helpers (Time, finds, Destroy...) act on: the
    // one made last, or the one made current since.
    static World& Current();
    static World* CurrentOrNull() { return current_; }
    void MakeCurrent();

    // --- Objects ----------------------------------------------------------------
    GameObject* CreateGameObject(std::string name = "New Game Object", Transform* parent = nullptr);
    // Builds the template's hierarchy while dormant, parents it (keeping the local
    // pose unless `worldPositionStays`), then applies the template's active flag.
    GameObject* Instantiate(const Template& recipe, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Marks at once (no further steps); OnDisable and OnDestroy run at the end of
    // the frame, or at the end of the first frame after `seconds`.
    void Destroy(GameObject* object, float seconds = 0.0f);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);

    // --- Searches (active objects unless asked otherwise) ----------------------
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::size_t objectCount() const;

    // --- Scenes -----------------------------------------------------------------
    // The scene that new root objects join (0: none); the scene manager sets it
    // while a scene builds and to the active scene otherwise.
    int sceneOfNewObjects() const { return sceneOfNewObjects_; }
    void SetSceneOfNewObjects(int handle) { sceneOfNewObjects_ = handle; }
    // The live root objects of a scene, in creation order, into `out` (emptied first).
    void GetRootObjects(int sceneHandle, std::vector<GameObject*>& out) const;

    // --- Frames -------------------------------------------------------------------
    void Step() { StepTicks(Time::kHeadlessFrameTicks); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }
    void StepTicks(std::int64_t frameTicks);
    void StepSeconds(double seconds) { StepTicks(Time::SecondsToTicks(seconds)); }
    std::int64_t frameCount() const { return frame_; }
    std::int64_t fixedStepCount() const { return fixedStep_; }
    double time() const { return Time::TicksToSeconds(frameTimeTicks_); }

    // Modules run by their priority, lowest first, then in the order they were
    // added. One added from inside a module's hook joins at the next pass; one
    // removed there is skipped from then on.
    void AddModule(WorldModule* module);
    void RemoveModule(WorldModule* module);
    // Adds the module and keeps it for the world's life. It is freed after every
    // object, so components may still reach it while they are freed.
    WorldModule& AdoptModule(std::unique_ptr<WorldModule> module);
    template <class T>
    T* FindModule() const;

    // What moved, for the modules that keep world poses (each with its reader).
    TransformChangeFeed& transformChanges() { return transformChanges_; }
    // Tells every module that the game has just moved the whole world by
    // `offset` (the floating origin), so that what they keep of world positions
    // moves along instead of being read again object by object.
    void NotifyWorldShifted(Vector3 offset);
    // Delivered to active components at the start of the next frame.
    void QueueApplicationFocus(bool hasFocus);
    void QueueApplicationPause(bool paused);

    RoutineScheduler& routines() { return routines_; }

  private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    struct DelayedCall {
        Component* target;
        InvokeMember member;
        std::int64_t dueTicks;
        std::int64_t madeFrame;
        bool live;
    };
    struct TimedDestroy {
        GameObject* object;
        std::int64_t dueTicks;
    };
    struct Notification {
        bool focus;  // else pause
        bool value;
    };

    GameObject* NewObject(std::string name, Transform* parent);
    void RefreshActiveInHierarchy(GameObject* object);
    void MarkActive(GameObject* object, bool active);
    void RunEnableHooks(GameObject* object);
    void RunDisableHooks(GameObject* object);
    void AwakeAndEnable(Component* c);
    void EnterEnabledState(Component* c);
    void LeaveEnabledState(Component* c, bool stopRoutines);
    void SetComponentEnabled(Component* c, bool value);
    // Into or out of the per-frame dispatch.
    void SetRunnable(Component* c, bool runnable);

    void StartPass();
    void FixedStep();
    template <class Call>
    void RunModules(Call call);
    void InsertModule(WorldModule* module);
    void RunDelayedCalls();
    void DeliverNotifications();
    void EndOfFrame();
    void MarkDestroyed(GameObject* object);
    void MarkComponentDestroyed(Component* c);
    void Finalize(GameObject* object);
    void FinalizeHooks(GameObject* object);
    void FinalizeComponent(Component* c);
    void Sweep();

    void ScheduleInvoke(Component* c, const InvokeMember& m, float seconds);
    void CancelInvokes(Component* c, const InvokeMember* m);
    bool HasInvoke(const Component* c, const InvokeMember* m) const;
    void PublishTime(double seconds, float deltaTime, bool inFixedStep);

    static inline World* current_ = nullptr;

    // Creation order; a freed object leaves a hole until holes are half of it.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t objectHoles_ = 0;
    std::vector<GameObject*> goneObjects_;  // finalized, freed at the sweep
    DispatchList fixedUpdates_{Component::kHookFixedUpdate};
    DispatchList updates_{Component::kHookUpdate};
    DispatchList lateUpdates_{Component::kHookLateUpdate};
    DispatchList runnables_{Component::kRunnable};  // focus and pause notifications
    std::vector<Component*> pendingStart_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::unique_ptr<Component>> graveyard_;
    std::vector<WorldModule*> modules_;         // by priority, then order added
    std::vector<WorldModule*> joiningModules_;  // added during a pass
    std::vector<std::unique_ptr<WorldModule>> ownedModules_;
    int modulePasses_ = 0;  // passes over modules_ under way
    TransformChangeFeed transformChanges_;
    std::vector<Notification> notifications_;
    RoutineScheduler routines_;

    int sceneOfNewObjects_ = 0;
    std::uint64_t nextObjectId_ = 0;
    std::uint64_t nextEnableOrder_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t fixedStep_ = 0;
    std::int64_t frameTimeTicks_ = 0;
    std::int64_t fixedTimeTicks_ = 0;
    std::int64_t fixedAccumulator_ = 0;
    std::int64_t lastFrameTicks_ = 0;
    bool sweepNeeded_ = false;
    bool cancelledCalls_ = false;
};

template <class T>
T* World::FindModule() const {
    for (WorldModule* m : modules_) {
        if (auto* found = dynamic_cast<T*>(m))
            return found;  // null holes cast to null
    }
    for (WorldModule* m : joiningModules_) {
        if (auto* found = dynamic_cast<T*>(m))
            return found;
    }
    return nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (!o || o->destroyed_ || (!includeInactive && !o->activeInHierarchy_))
            continue;
        if (T* found = o->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
        if (!o || o->destroyed_ || (!includeInactive && !o->activeInHierarchy_))
            continue;
        for (T* found : o->GetComponents<T>())
            out.push_back(found);
    }
    return out;
}

// --- Shorthands on the current world -------------------------------------------

inline GameObject* Instantiate(const Template& recipe, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return World::Current().Instantiate(recipe, parent, worldPositionStays);
}
inline GameObject* Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return World::Current().Instantiate(recipe, position, rotation, parent);
}
inline void Destroy(GameObject* object, float seconds = 0.0f) {
    World::Current().Destroy(object, seconds);
}
inline void Destroy(Component* component) {
    World::Current().Destroy(component);
}
inline void DestroyImmediate(GameObject* object) {
    World::Current().DestroyImmediate(object);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Platform
