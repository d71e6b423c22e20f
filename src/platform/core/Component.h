#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Routine.h"

namespace Platform {

class Collider;
class GameObject;
class Transform;
class World;

// One member of a component, stored for a delayed call without allocating.
struct InvokeMember {
    using Thunk = void (*)(Component*, const unsigned char*);
    Thunk thunk = nullptr;
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};

    bool operator==(const InvokeMember& o) const {
        return thunk == o.thunk && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
    }

    template <class M>
    static InvokeMember Of(void (M::*member)()) {
        static_assert(sizeof(member) <= sizeof(bytes));
        InvokeMember m;
        m.thunk = [](Component* c, const unsigned char* raw) {
            void (M::*mp)();
            std::memcpy(&mp, raw, sizeof mp);
            if (auto* target = dynamic_cast<M*>(c))
                (target->*mp)();
        };
        std::memcpy(m.bytes, &member, sizeof member);
        return m;
    }
};

/*
 * The base of every scene component.
 *
 * Lifecycle, as the world runs it:
 * - Awake once, the first moment the object is active in the hierarchy (inside
 *   AddComponent, Instantiate or SetActive(true)); OnEnable after it and on every
 *   later inactive-to-active change while `enabled`; OnDisable on every
 *   active-to-inactive change and on SetEnabled(false). These run inside the
 *   call that caused them, for an object's components in order, then its
 *   children in order.
 * - Start once, at the first start pass (top of the frame, and again before the
 *   update phase) at which the component is active and enabled; no other step
 *   runs before it.
 * - FixedUpdate, Update, LateUpdate each frame, ordered by executionPriority()
 *   then by first enable.
 * - OnDestroy at the end of the frame in which the object was destroyed.
 *
 * Only runnable components (started, enabled, active, not destroyed) are in
 * the per-frame dispatch, so switched-off ones cost nothing per frame; and the
 * per-frame hooks a component does not override cost nothing after their first
 * call: the base version takes the component off that hook's dispatch.
 */
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enabledState_; }
    // Marked by Destroy; such a component receives no further steps.
    bool isDestroyed() const { return destroyed_; }

    // --- Hooks ------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { hooks_ &= static_cast<std::uint8_t>(~kHookFixedUpdate); }
    virtual void Update() { hooks_ &= static_cast<std::uint8_t>(~kHookUpdate); }
    virtual void LateUpdate() { hooks_ &= static_cast<std::uint8_t>(~kHookLateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Lower runs first; read once, when the component is first enabled.
    virtual int executionPriority() const { return 0; }

    // --- Routines ---------------------------------------------------------
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // --- Delayed calls ------------------------------------------------------
    // Calls the member after `seconds` of game time, whether or not the object
    // is active; a zero delay runs at the next frame's pass over delayed calls.
    template <class M>
    void Invoke(void (M::*member)(), float seconds) {
        ScheduleInvoke(InvokeMember::Of(member), seconds);
    }
    template <class M>
    void CancelInvoke(void (M::*member)()) {
        CancelInvokes(InvokeMember::Of(member), true);
    }
    void CancelInvoke() { CancelInvokes({}, false); }
    template <class M>
    bool IsInvoking(void (M::*member)()) const {
        return HasInvoke(InvokeMember::Of(member), true);
    }
    bool IsInvoking() const { return HasInvoke({}, false); }

    // --- Components of the same object ---------------------------------------
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class DispatchList;

    static constexpr std::uint8_t kHookFixedUpdate = 1;
    static constexpr std::uint8_t kHookUpdate = 2;
    static constexpr std::uint8_t kHookLateUpdate = 4;
    static constexpr std::uint8_t kRunnable = 8;  // the list of every runnable one

    void ScheduleInvoke(const InvokeMember& member, float seconds);
    void CancelInvokes(const InvokeMember& member, bool matchMember);
    bool HasInvoke(const InvokeMember& member, bool matchMember) const;
    World& world() const;

    GameObject* gameObject_ = nullptr;
    std::uint64_t enableOrder_ = 0;  // 0 until first enabled
    int priority_ = 0;
    int routineCount_ = 0;
    int invokeCount_ = 0;
    std::uint8_t hooks_ = kHookFixedUpdate | kHookUpdate | kHookLateUpdate | kRunnable;
    std::uint8_t listed_ = 0;  // the dispatch lists it is in, by bit
    std::uint8_t placed_ = 0;  // the lists holding an entry for it (maybe a left one)
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable has run and OnDisable not since
    bool started_ = false;
    bool runnable_ = false;  // started, enabled, active and not destroyed
    bool pendingStart_ = false;
    bool destroyed_ = false;
    bool finalized_ = false;
};

}  // namespace Platform

#include "platform/core/GameObject.h"
