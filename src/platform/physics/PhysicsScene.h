#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/TransformChangeFeed.h"
#include "platform/core/WorldModule.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/WorldShape.h"

namespace Platform {

class GameObject;
class Transform;
class World;

/*
 * The colliders of one world, its queries and its trigger contacts. The world
 * owns it (Physics::SceneOf makes it on first use).
 *
 * Shapes are kept as world shapes in a broad phase along z, and brought up to
 * date without polling: every query, and the contact pass after each fixed
 * step, first reads the world's change feed (the subtrees whose transforms
 * moved) and the colliders whose shape fields were edited, and refreshes only
 * those. Standing colliders cost nothing.
 *
 * The floating-origin shift (OnWorldShifted) stands for a move of the whole
 * world: the scene moves the broad phase's origin and takes every stored shape
 * as moved by the offset, bringing each one across when it is next looked at,
 * instead of reading every collider again. The moves the shift was made of are
 * recognised in the change feed (a transform whose world matrix moved by
 * exactly the offset carried its subtree along); any other move made since the
 * last read, before or after the shift, is read as a move. A collider the game
 * left where it was counts, to the scene, as shifted until it next moves.
 *
 * Trigger contacts, after each fixed step's FixedUpdate:
 * - a collider belongs to the body of the nearest object, its own or above it,
 *   that carries an enabled Rigidbody (none when there is no such object). It
 *   is looked up when the collider joins the scene and again for the colliders
 *   below a Rigidbody that is switched on or off;
 * - a pair counts when its shapes overlap, at least one side is a trigger, at
 *   least one side belongs to a body, and the two do not belong to the same
 *   body. So a trigger under the runner finds the coins the runner's body
 *   finds, but never the runner itself;
 * - OnTriggerEnter(other) goes to every component of each side's own object in
 *   the first step of an overlap, OnTriggerExit(other) in the first step after
 *   it, or at once when a side is switched off (to the remaining side only). A
 *   side marked for destruction hears nothing more; the other side hears its
 *   exit at the next fixed step or when it goes at the end of the frame,
 *   whichever comes first. Like the original engine, components that are
 *   disabled still hear contacts, so that they can switch themselves on;
 * - events go out in a fixed order: the step's exits, then its enters, each by
 *   pair (the earlier registered collider first, then by the later one), and
 *   within a pair to the earlier registered side first. A side that has not yet
 *   heard the enter of a pair hears neither its enter nor its exit once the pair
 *   ends, so a handler that switches off the other side leaves no half pairs.
 *   Exits caused by a handler are sent after the events already queued.
 */
class PhysicsScene final : public WorldModule {
  public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene() override;
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    World& world() const { return world_; }

    void AfterFixedStep() override;
    void OnWorldShifted(Vector3 offset) override;

    // The nearest hit along the ray within maxDistance; ties go to the earlier
    // registered collider.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                 bool includeTriggers, RaycastHit* hit);
    // Every collider (triggers too) that the oriented box overlaps, in
    // registration order, replacing what `results` held.
    void OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                    LayerMask layerMask, std::vector<Collider*>& results);
    // Brings in every move and shape edit now (queries and the contact pass
    // do this themselves).
    void SyncColliders() { Sync(); }

    std::size_t colliderCount() const { return entries_.size() - freeSlots_.size(); }
    std::size_t contactCount() const;

  private:
    friend class Collider;
    friend class Rigidbody;

    // How far the world has moved in all; doubles, so that the sum of a long
    // run's shifts keeps every single shift whole.
    struct Shift {
        double x = 0, y = 0, z = 0;
    };
    struct Entry {
        Collider* collider = nullptr;  // null while the slot is free
        std::uint64_t order = 0;       // registration order
        WorldShape shape;
        Bounds bounds;
        Shift placedAt;                    // the world's shift the shape is placed for
        std::uint32_t epoch = 0;           // the count of shifts then, to tell at a glance
        bool usable = false;               // finite shape
        const GameObject* body = nullptr;  // the object whose Rigidbody it belongs to
        bool changed = false;              // listed for a refresh
    };
    struct Contact {
        std::uint64_t first = 0, second = 0;  // orders, first < second
        Collider* a = nullptr;                // the earlier registered side
        Collider* b = nullptr;
        bool aEntered = false, bEntered = false;
        bool live = true;
    };
    struct Event {
        Collider* receiver;
        Collider* other;
        std::uint64_t first, second;  // the contact, for an enter
        bool enter;
    };

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Forget(Collider& c);
    // The colliders at and below the object look up their body again.
    void RefreshBody(GameObject& object);
    static bool CarriesBody(const GameObject& object);
    static const GameObject* BodyOf(const GameObject& object);
    void SetBody(std::uint32_t slot, const GameObject* body);
    void MarkChanged(std::uint32_t slot);

    void Sync();
    void RefreshChanged();
    void Refresh(std::uint32_t slot);
    void RefreshSubtree(Transform* root);
    // The entry with its shape brought across every shift since it was placed.
    Entry& At(std::uint32_t slot);
    bool Usable(const Entry& e) const;
    bool Live(const Collider* c) const;

    void FindContacts();
    void UpdateContacts();
    void Dispatch();
    void Deliver(Collider& receiver, Collider& other, bool enter);
    Contact* FindContact(std::uint64_t first, std::uint64_t second);

    World& world_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> bodies_;
    std::vector<std::uint32_t> changed_;
    BroadPhase broadPhase_;
    TransformChangeFeed::Reader moves_;
    Shift shifted_;            // the world's shift now
    std::uint32_t epoch_ = 0;  // shifts so far
    std::uint64_t nextOrder_ = 0;

    std::vector<Contact> contacts_;  // by (first, second)
    std::vector<Contact> found_;
    std::vector<Contact> merged_;
    std::vector<Event> events_;
    std::vector<Event> enters_;
    bool dispatching_ = false;

    std::vector<Transform*> moved_;
    std::vector<Transform*> walk_;
    std::vector<Transform*> bodyWalk_;
    std::vector<std::uint32_t> hits_;
};

}  // namespace Platform
