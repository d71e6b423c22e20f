/*
 * Keeps a slot for each registered collider with its cached world shape and box, and answers ray
 * casts, box overlaps and trigger contacts from that cache. Queries and the fixed step first call
 * Sync, which re-reads shapes whose transform or fields changed; then the broad phase proposes
 * slots, which are tested exactly. The fixed step goes on to merge the touching pairs with the
 * standing ones and send enter and exit events. Contacts stay sorted by the colliders' joining
 * numbers. Handlers run inside Dispatch and may call back into the scene, so nothing may erase
 * contacts or events while it loops.
 */
#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Ray.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

namespace {

constexpr std::uint32_t kNone = UINT32_MAX;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Orders pairs by first number, then by second: (2, 9) comes before (3, 1) but after (2, 4).
bool Before(std::uint64_t first, std::uint64_t second, std::uint64_t otherFirst,
            std::uint64_t otherSecond) {
    return first != otherFirst ? first < otherFirst : second < otherSecond;
}

// Fills the gap with the last value, so the list's order is not kept. A value that is not in the
// list changes nothing.
void EraseValue(std::vector<std::uint32_t>& list, std::uint32_t value) {
    const auto at = std::find(list.begin(), list.end(), value);
    if (at == list.end())
        return;
    *at = list.back();
    list.pop_back();
}

}  // namespace

// The working lists start with room for a busy stretch of track, so that a
// run's first frames do not grow them.
PhysicsScene::PhysicsScene(World& world) : world_(world), moves_(world.transformChanges()) {
    constexpr std::size_t kColliders = 4096, kContacts = 256, kWalk = 256;
    entries_.reserve(kColliders);
    freeSlots_.reserve(kColliders);
    changed_.reserve(kColliders);
    bodies_.reserve(kContacts);
    for (std::vector<Contact>* list : {&contacts_, &found_, &merged_})
        list->reserve(kContacts);
    events_.reserve(kContacts);
    enters_.reserve(kContacts);
    for (std::vector<Transform*>* list : {&moved_, &walk_, &bodyWalk_})
        list->reserve(kWalk);
    hits_.reserve(kWalk);
    broadPhase_.Reserve(kColliders);
}

PhysicsScene::~PhysicsScene() {
    Physics::SceneGone(this);
}

std::size_t PhysicsScene::contactCount() const {
    // Contacts ended during a dispatch stay in the list until it finishes, so the list's size
    // could be too high.
    return static_cast<std::size_t>(
        std::count_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.live; }));
}

// --- Membership ---------------------------------------------------------------------

void PhysicsScene::Register(Collider& c) {
    // A second registration would take a second slot and leave the first one pointing at the same
    // collider.
    if (c.scene_ == this)
        return;
    std::uint32_t slot;
    // Slots are reused, so a slot number says nothing about age; `order` only goes up and gives
    // the order of joining.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    c.scene_ = this;
    c.slot_ = slot;
    Entry& e = entries_[slot];
    e = Entry{};
    e.collider = &c;
    e.order = ++nextOrder_;
    // Starts as true so that Refresh warns if the very first shape is not finite.
    e.usable = true;
    e.body = BodyOf(*c.gameObject());
    Refresh(slot);
    if (e.body != nullptr)
        bodies_.push_back(slot);
}

// Ends the collider's contacts and tells the partners. The leaving collider gets no exit itself,
// and a partner gets one only if its enter was delivered. Exits are queued before Forget, which
// drops the contacts they are read from.
void PhysicsScene::Unregister(Collider& c) {
    if (c.scene_ != this)
        return;
    for (Contact& contact : contacts_) {
        if (!contact.live || (contact.a != &c && contact.b != &c))
            continue;
        contact.live = false;
        const bool otherIsB = contact.a == &c;
        Collider* other = otherIsB ? contact.b : contact.a;
        if (otherIsB ? contact.bEntered : contact.aEntered) {
            events_.push_back({other, &c, contact.first, contact.second, false});
        }
    }
    Forget(c);
    // Called from a handler this returns at once, and the loop already running sends the new
    // exits.
    Dispatch();
}

// Leaves without events: the world's teardown frees colliders without hooks.
void PhysicsScene::Forget(Collider& c) {
    if (c.scene_ != this)
        return;
    const std::uint32_t slot = c.slot_;
    for (Contact& contact : contacts_) {
        if (contact.a == &c || contact.b == &c)
            contact.live = false;
    }
    // During a dispatch the dead contacts stay in place, and Dispatch removes them at its end.
    if (!dispatching_)
        std::erase_if(contacts_, [](const Contact& k) { return !k.live; });
    broadPhase_.Remove(slot);
    // The body and changed flags tell which lists hold the slot, so they must be read before the
    // entry is reset below.
    if (entries_[slot].body != nullptr)
        EraseValue(bodies_, slot);
    if (entries_[slot].changed)
        EraseValue(changed_, slot);
    entries_[slot] = Entry{};
    freeSlots_.push_back(slot);
    c.scene_ = nullptr;
    c.slot_ = Collider::kNoSlot;
}

bool PhysicsScene::CarriesBody(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const auto* body = dynamic_cast<const Rigidbody*>(object.GetComponentAt(i));
        if (body != nullptr && body->isActiveAndEnabled() && !body->isDestroyed())
            return true;
    }
    return false;
}

// The nearest object at or above this one with an active Rigidbody. A disabled or destroyed one is
// passed over, so the search may end at a body further up, or at null.
const GameObject* PhysicsScene::BodyOf(const GameObject& object) {
    for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        if (CarriesBody(*t->gameObject()))
            return t->gameObject();
    }
    return nullptr;
}

// Keeps `bodies_` equal to the slots whose body is not null. A change from one body to another
// leaves the list alone, since the slot is already in it.
void PhysicsScene::SetBody(std::uint32_t slot, const GameObject* body) {
    Entry& e = entries_[slot];
    if (e.body == body)
        return;
    if (e.body == nullptr) {
        bodies_.push_back(slot);
    } else if (body == nullptr) {
        EraseValue(bodies_, slot);
    }
    e.body = body;
}

// Only a Rigidbody switched on or off comes here, so the walk is rare.
void PhysicsScene::RefreshBody(GameObject& object) {
    bodyWalk_.clear();
    bodyWalk_.push_back(object.transform());
    while (!bodyWalk_.empty()) {
        Transform* t = bodyWalk_.back();
        bodyWalk_.pop_back();
        GameObject& o = *t->gameObject();
        const GameObject* body = nullptr;
        bool looked = false;
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            auto* c = dynamic_cast<Collider*>(o.GetComponentAt(i));
            if (c == nullptr || c->scene_ != this)
                continue;
            // Colliders on one object share the answer, so the climb to the root is made at most
            // once per object, and not at all for objects without colliders.
            if (!looked) {
                body = BodyOf(o);
                looked = true;
            }
            SetBody(c->slot_, body);
        }
        for (Transform* child : t->children())
            bodyWalk_.push_back(child);
    }
}

// The flag keeps a slot from entering the list twice, so several setters called in a row cost one
// refresh.
void PhysicsScene::MarkChanged(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.changed)
        return;
    e.changed = true;
    changed_.push_back(slot);
}

// --- Keeping shapes current ------------------------------------------------------------

void PhysicsScene::Refresh(std::uint32_t slot) {
    Entry& e = entries_[slot];
    e.shape = e.collider->worldShape();
    e.bounds = e.shape.bounds();
    // Stamped with the current shift, because the shape was just read in today's coordinates;
    // without it At would move the shape a second time.
    e.placedAt = shifted_;
    e.epoch = epoch_;
    e.changed = false;
    const bool usable = e.shape.IsFinite();
    // Warns only when a usable shape turns bad, not at each refresh while it stays bad.
    if (!usable && e.usable) {
        Log::Warning("The collider of '", e.collider->gameObject()->name(),
                     "' has a shape that is not finite (scale, size or position); it is left out "
                     "of queries and contacts");
    }
    e.usable = usable;
    broadPhase_.Update(slot, e.bounds.min().z, e.bounds.max().z);
}

// Moving a transform moves everything below it, so each collider in the subtree is read again. The
// walk uses a kept list instead of recursion.
void PhysicsScene::RefreshSubtree(Transform* root) {
    walk_.clear();
    walk_.push_back(root);
    while (!walk_.empty()) {
        Transform* t = walk_.back();
        walk_.pop_back();
        const GameObject* o = t->gameObject();
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            const auto* c = dynamic_cast<const Collider*>(o->GetComponentAt(i));
            if (c != nullptr && c->scene_ == this)
                Refresh(c->slot_);
        }
        for (Transform* child : t->children())
            walk_.push_back(child);
    }
}

void PhysicsScene::RefreshChanged() {
    for (std::size_t i = 0; i < changed_.size(); ++i) {
        // A slot already refreshed by a subtree walk has its flag cleared and is skipped here.
        if (entries_[changed_[i]].changed)
            Refresh(changed_[i]);
    }
    changed_.clear();
}

// A moved transform's walk covers the moved transforms below it.
void PhysicsScene::Sync() {
    TransformChangeFeed& feed = world_.transformChanges();
    feed.Read(moves_, [&](Transform& t, const Matrix4x4&) {
        if (!feed.CoveredByAncestor(moves_, t))
            RefreshSubtree(&t);
    });
    RefreshChanged();
}

namespace {

// True when `now` is `before` moved by `offset` and nothing else, within
// rounding.
bool MovedOnlyBy(const Matrix4x4& now, const Matrix4x4& before, Vector3 offset) {
    // The tolerance grows with the value: about 0.00001 near zero, and about 0.005 at a position
    // of 500.
    constexpr float kTolerance = 1e-5f;
    auto near = [](float a, float b) {
        return std::fabs(a - b) <= kTolerance * (1.0f + std::fabs(b));
    };
    // Elements 12 to 14 hold the translation, which should differ by the offset; the first twelve
    // must be unchanged.
    for (int i = 0; i < 12; ++i) {
        if (!near(now.m[i], before.m[i]))
            return false;
    }
    return near(now.m[12], before.m[12] + offset.x) && near(now.m[13], before.m[13] + offset.y) &&
           near(now.m[14], before.m[14] + offset.z) && near(now.m[15], before.m[15]);
}

}  // namespace

// The shapes move lazily (see At); the broad phase's cells move with its origin.
// A subtree shifted by a moved transform is not walked, so a moved transform
// below it must be looked at on its own: no covering by ancestors here.
void PhysicsScene::OnWorldShifted(Vector3 offset) {
    // Raising the epoch makes every cached shape out of date without touching one. The shift, the
    // epoch and the broad phase's origin must all be set before the refreshes below, which stamp
    // and file shapes in the new coordinates.
    shifted_.x += offset.x;
    shifted_.y += offset.y;
    shifted_.z += offset.z;
    ++epoch_;
    broadPhase_.ShiftOrigin(offset.z);

    moved_.clear();
    world_.transformChanges().Read(moves_, [&](Transform& t, const Matrix4x4& before) {
        // An object carried along by the shift alone is left to At. One that also moved by 0.5
        // fails the comparison and is read again.
        if (!MovedOnlyBy(t.localToWorldMatrix(), before, offset))
            moved_.push_back(&t);
    });
    for (Transform* t : moved_)
        RefreshSubtree(t);
    RefreshChanged();
}

PhysicsScene::Entry& PhysicsScene::At(std::uint32_t slot) {
    Entry& e = entries_[slot];
    // Catches up with all shifts since the shape was placed, in one step: placed at a total of
    // -100 and now at -300, it moves by -200. Queries must take entries through here before using
    // their shape or bounds.
    if (e.epoch != epoch_) {
        const Vector3 delta(static_cast<float>(shifted_.x - e.placedAt.x),
                            static_cast<float>(shifted_.y - e.placedAt.y),
                            static_cast<float>(shifted_.z - e.placedAt.z));
        e.shape.center += delta;
        e.bounds.center += delta;
        e.placedAt = shifted_;
        e.epoch = epoch_;
    }
    return e;
}

// Holding a slot is not enough: a collider may be destroyed, or its object inactive, while still
// registered.
bool PhysicsScene::Live(const Collider* c) const {
    return c->scene_ == this && !c->isDestroyed() && c->gameObject()->activeInHierarchy();
}

// A freed slot has a null collider, which must be ruled out before Live reads it.
bool PhysicsScene::Usable(const Entry& e) const {
    return e.collider != nullptr && e.usable && Live(e.collider);
}

// --- Queries ---------------------------------------------------------------------------

bool PhysicsScene::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                           LayerMask layerMask, bool includeTriggers, RaycastHit* hit) {
    // Written as a negated comparison so that a NaN distance is refused too; infinity passes.
    if (!Finite(origin) || !Finite(direction) || !(maxDistance >= 0.0f))
        return false;
    const Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f)
        return false;
    Sync();

    const Ray ray(origin, unit);
    // Along holds a reference to `reach`, so each nearer hit also ends the walk over the cells
    // sooner.
    float reach = maxDistance;
    std::uint32_t best = kNone;
    Vector3 bestNormal;
    broadPhase_.Along(origin.z, unit.z, reach, [&](std::uint32_t id) {
        const Entry& e = At(id);
        if (!Usable(e) || !layerMask.Contains(e.collider->gameObject()->layer()) ||
            (!includeTriggers && e.collider->isTrigger)) {
            return;
        }
        // The cheap box test comes first, and a box entered beyond the best hit cannot hold a
        // nearer one.
        float boxDistance = 0.0f;
        if (!e.bounds.IntersectRay(ray, boxDistance) || boxDistance > reach)
            return;
        float distance = 0.0f;
        Vector3 normal;
        if (!e.shape.Raycast(origin, unit, reach, distance, normal))
            return;
        // On equal distances the collider that joined first wins, so the result does not depend on
        // the order in which cells list their items.
        if (best != kNone && distance == reach && e.order > entries_[best].order)
            return;
        best = id;
        reach = distance;
        bestNormal = normal;
    });
    if (best == kNone)
        return false;
    if (hit != nullptr) {
        Collider* c = entries_[best].collider;
        hit->point = origin + unit * reach;
        hit->normal = bestNormal;
        hit->distance = reach;
        hit->collider = c;
        hit->transform = c->transform();
    }
    return true;
}

void PhysicsScene::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                              LayerMask layerMask, std::vector<Collider*>& results) {
    results.clear();
    const WorldShape box = WorldShape::Box(center, orientation.normalized(), halfExtents);
    if (!box.IsFinite())
        return;
    Sync();

    const Bounds area = box.bounds();
    // Slots are gathered first, because sorting needs their joining numbers; the list is kept
    // between calls for its storage.
    hits_.clear();
    broadPhase_.Query(area.min().z, area.max().z, [&](std::uint32_t id) {
        const Entry& e = At(id);
        if (Usable(e) && layerMask.Contains(e.collider->gameObject()->layer()) &&
            area.Intersects(e.bounds) && box.Overlaps(e.shape)) {
            hits_.push_back(id);
        }
    });
    // The broad phase reports by cell, and reused slots are not in order of age either.
    std::sort(hits_.begin(), hits_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return entries_[a].order < entries_[b].order;
    });
    for (std::uint32_t id : hits_)
        results.push_back(entries_[id].collider);
}

// --- Trigger contacts ----------------------------------------------------------------------

void PhysicsScene::AfterFixedStep() {
    // A step started from a handler would replace the contacts that the running dispatch still
    // looks up.
    if (dispatching_)
        return;
    Sync();
    FindContacts();
    UpdateContacts();
    Dispatch();
}

// Only bodies look for partners, so the cost follows the few moving things, not
// the track. A pair of two bodies is looked at from the earlier one only.
void PhysicsScene::FindContacts() {
    found_.clear();
    for (std::uint32_t slot : bodies_) {
        const Entry& e = At(slot);
        if (!Usable(e))
            continue;
        broadPhase_.Query(e.bounds.min().z, e.bounds.max().z, [&](std::uint32_t id) {
            const Entry& f = At(id);
            // The query also finds the collider itself. With orders 3 and 7 both on bodies, 7
            // skips 3 and the pair comes from 3; if only 7 has a body, it must report the pair.
            if (id == slot || !Usable(f) || (f.body != nullptr && f.order < e.order))
                return;
            if (!e.collider->isTrigger && !f.collider->isTrigger)
                return;
            // Colliders of one object belong to one body too.
            if (f.body == e.body)
                return;
            if (!e.bounds.Intersects(f.bounds) || !e.shape.Overlaps(f.shape))
                return;
            Contact c;
            // The earlier collider is always `a`, so a pair has the same key in every step,
            // whichever side found it.
            const bool eFirst = e.order < f.order;
            c.first = eFirst ? e.order : f.order;
            c.second = eFirst ? f.order : e.order;
            c.a = eFirst ? e.collider : f.collider;
            c.b = eFirst ? f.collider : e.collider;
            found_.push_back(c);
        });
    }
    // UpdateContacts walks both lists side by side and needs them in the same order.
    std::sort(found_.begin(), found_.end(), [](const Contact& x, const Contact& y) {
        return Before(x.first, x.second, y.first, y.second);
    });
}

// Merges the pairs found now with the standing ones: ended pairs queue their
// exits, new pairs their enters (after every exit).
void PhysicsScene::UpdateContacts() {
    merged_.clear();
    enters_.clear();
    std::size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        // The smaller key goes next. With (1, 4) and (2, 5) standing and (2, 5) and (3, 6) found,
        // the first pair ends, the second stays and the third begins.
        const bool takeOld = j == found_.size() || (i < contacts_.size() &&
                                                    Before(contacts_[i].first, contacts_[i].second,
                                                           found_[j].first, found_[j].second));
        const bool same = i < contacts_.size() && j < found_.size() &&
                          contacts_[i].first == found_[j].first &&
                          contacts_[i].second == found_[j].second;
        if (same) {
            // Keeps the standing contact and not the found one, whose entered flags are still
            // unset; losing them would lose the later exits.
            merged_.push_back(contacts_[i]);
            ++i;
            ++j;
        } else if (takeOld) {
            // Only a side that received its enter gets an exit. The zeros are fine because keys
            // are read for enters only.
            const Contact& ended = contacts_[i++];
            if (ended.aEntered)
                events_.push_back({ended.a, ended.b, 0, 0, false});
            if (ended.bEntered)
                events_.push_back({ended.b, ended.a, 0, 0, false});
        } else {
            const Contact& begun = found_[j++];
            merged_.push_back(begun);
            enters_.push_back({begun.a, begun.b, begun.first, begun.second, true});
            enters_.push_back({begun.b, begun.a, begun.first, begun.second, true});
        }
    }
    // The merged list was built in key order, so FindContact can search it by halves. The swap
    // keeps both lists' storage.
    contacts_.swap(merged_);
    events_.insert(events_.end(), enters_.begin(), enters_.end());
}

PhysicsScene::Contact* PhysicsScene::FindContact(std::uint64_t first, std::uint64_t second) {
    const auto at = std::lower_bound(contacts_.begin(), contacts_.end(), first,
                                     [second](const Contact& c, std::uint64_t f) {
                                         return Before(c.first, c.second, f, second);
                                     });
    if (at == contacts_.end() || at->first != first || at->second != second)
        return nullptr;
    return &*at;
}

// Handlers may switch objects off (queueing more exits, sent by this same loop),
// destroy them, move them or make new colliders; the queue and the contacts
// are only read by index and by key, and pruned when the queue is empty.
void PhysicsScene::Dispatch() {
    if (dispatching_)
        return;
    dispatching_ = true;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        // Copied, because a handler may queue more events and so move the list's storage. The size
        // is read again on each round for the same reason.
        const Event event = events_[i];
        if (!Live(event.receiver))
            continue;
        if (event.enter) {
            // An earlier handler may have ended the pair since its enter was queued. The entered
            // flag is set before delivery, so that if the handler switches the other collider off,
            // its exit is still queued.
            Contact* contact = FindContact(event.first, event.second);
            if (contact == nullptr || !contact->live || !Live(event.other))
                continue;
            (contact->a == event.receiver ? contact->aEntered : contact->bEntered) = true;
        }
        Deliver(*event.receiver, *event.other, event.enter);
    }
    events_.clear();
    std::erase_if(contacts_, [](const Contact& c) { return !c.live; });
    dispatching_ = false;
}

void PhysicsScene::Deliver(Collider& receiver, Collider& other, bool enter) {
    GameObject* object = receiver.gameObject();
    // The count is taken once, so components that a handler adds do not get this event.
    const std::size_t count = object->componentCount();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = object->GetComponentAt(i);
        if (c->isDestroyed())
            continue;
        if (enter) {
            c->OnTriggerEnter(other);
        } else {
            c->OnTriggerExit(other);
        }
        // A handler may have switched off or destroyed the receiver, and its remaining components
        // then hear nothing more.
        if (!Live(&receiver))
            return;
    }
}

}  // namespace Platform
