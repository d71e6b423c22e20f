#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "track/IPoolable.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"
#include "track/PoolResponder.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Vellicor {

class Patternable;
class PoolDictionary;
class Poolable;

/*
 * One stretch of floor, on the root of a segment template beside its Poolable
 * (whose pair, type Segment, is the pool key). Segment is the one the game
 * uses; the base is shared with a second segment component whose baked
 * records have a type of their own.
 *
 * At run time the pool makes instances without their baked children
 * (DestroyInsidePoolableObjects), the spawner places an instance end to end
 * with the previous one and asks it for its ground height, and a returned
 * instance gives every pooled object placed inside it back to the pool
 * (EmptyTheSegment, at once on return and again by the queued reset).
 *
 * The authoring operations work on a template instance that still holds its
 * pooled children: they cache the anchors "Enter", "Mid" and "Exit", measure
 * the length, and bake the children into `sortedPoolObjects`, nearest to
 * "Enter" by straight-line distance first, checking every baked pair against
 * the pool dictionary. The content loader bakes the authored layout of every
 * segment the same way when the content is read.
 *
 * The members are defined in BasicSegment.cpp, for the two record types.
 */
template <class Record>
class BasicSegment : public Platform::Component, public IPoolable, public PoolResponder {
  public:
    ObjectType thisObjectType = ObjectType::Unset;
    ObjectName thisObjectName = ObjectName::Unset;
    Platform::Transform* enter = nullptr;
    Platform::Transform* mid = nullptr;
    Platform::Transform* exit = nullptr;
    Platform::Transform* thisSegmentTranform = nullptr;
    Platform::GameObject* thisSegmentObject = nullptr;
    Patternable* patternable = nullptr;
    bool isEditMode = false;
    float segmentLength = 0.0f;  // Exit z minus Enter z
    float lowestYGround = 0.0f;  // world height of the lowest ground, once placed
    float lowestChunkGround = 0.0f;
    bool isSpawnMode = false;  // refuses baking
    bool isStatic = true;
    std::vector<Record> sortedPoolObjects;  // nearest to "Enter" first
    std::vector<Poolable*> groupedPoolables;

    ObjectType objectType() const override { return thisObjectType; }
    void SetObjectType(ObjectType value) override { thisObjectType = value; }
    ObjectName objectName() const override { return thisObjectName; }
    void SetObjectName(ObjectName value) override { thisObjectName = value; }
    void ResetObject() override { EmptyTheSegment(); }

    // --- Run time ---------------------------------------------------------------
    void SetLowestYGround();
    // Returns every pooled object placed inside, then leaves the segment off.
    void EmptyTheSegment();
    // Destroys the baked children of a fresh instance, then leaves it off.
    void DestroyInsidePoolableObjects();

    // --- Authoring ----------------------------------------------------------------
    void AssignToCachedValues();
    void AutoModifications();
    // Bakes `sortedPoolObjects`, then checks it against the pool dictionary
    // loaded by its path.
    void EnlistObjects();
    void CheckPoolDictionary();
    // One info line for each baked entry's type and name, then "Ok" or the
    // error "Missing" for its template in `dictionary`.
    void CheckPoolDictionary(const PoolDictionary* dictionary) const;
    static bool SortEnlistedObjects(const Record& p1, const Record& p2) {
        return p1.distanceFromEntrance < p2.distanceFromEntrance;
    }
    void RefillGroupList();
    void EmptyGroupList();

  protected:
    BasicSegment() = default;

  private:
    Record Bake(Poolable& child) const;

    std::vector<Poolable*> inside_;  // reused by every walk over the children
};

}  // namespace Vellicor
