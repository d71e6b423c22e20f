/*
 * Bakes a segment template's poolable children into records, and empties a segment of those
 * children again. For authoring, AssignToCachedValues finds the anchors, AutoModifications derives
 * the middle and length from them, and EnlistObjects then bakes, sorts and checks the records
 * against the pool dictionary. At run time EmptyTheSegment gives the children back to the pool.
 * The methods that walk the children share the scratch list `inside_` and clear it when done.
 */
#include "track/BasicSegment.h"

#include <algorithm>
#include <type_traits>

#include "flow/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "track/MovingObstacleTrigger.h"
#include "track/MovingObstacleV2.h"
#include "track/New/PoolObject.h"
#include "track/PoolDictionary.h"
#include "track/PoolManager.h"
#include "track/PoolObject.h"
#include "track/Poolable.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {

// --- Run time ---------------------------------------------------------------------

template <class Record>
void BasicSegment<Record>::SetLowestYGround() {
    // The chunk's ground is relative to the segment, so this must run again after the segment
    // moves: -2 with the segment at height 5 gives 3. The cached transform must be set beforehand.
    lowestYGround = lowestChunkGround + thisSegmentTranform->position().y;
    if (GameManager::instance != nullptr && GameManager::instance->isDebuging) {
        Platform::Log::Info(gameObject()->name(), " lowest ground position ",
                            Platform::ToText(lowestYGround));
    }
}

template <class Record>
void BasicSegment<Record>::EmptyTheSegment() {
    // Switched on for the gathering and off at the end, so the segment is left inactive whatever
    // its state was before.
    gameObject()->SetActive(true);
    // Gathered first: returning reparents the children under the pool.
    GetComponentsInChildren<Poolable>(inside_, false);
    for (Poolable* child : inside_) {
        // The segment may itself be poolable and turn up in its own list; it must not be sent away
        // with its contents. Without a pool manager the children stay where they are.
        if (child->gameObject() != gameObject() && PoolManager::instance != nullptr)
            PoolManager::instance->SendToPool(child);
    }
    inside_.clear();
    gameObject()->SetActive(false);
}

// Unlike EmptyTheSegment, this destroys the children outright. EnlistObjects has to run first if
// their layout is to be kept, since the records are made from them.
template <class Record>
void BasicSegment<Record>::DestroyInsidePoolableObjects() {
    gameObject()->SetActive(true);
    GetComponentsInChildren<Poolable>(inside_, false);
    for (Poolable* child : inside_) {
        Platform::GameObject* object = child->gameObject();
        // A child nested in another baked child goes with it.
        if (object != gameObject() && !object->isDestroyed())
            object->world()->DestroyImmediate(object);
    }
    inside_.clear();
    gameObject()->SetActive(false);
}

// --- Authoring ----------------------------------------------------------------------

template <class Record>
void BasicSegment<Record>::AssignToCachedValues() {
    thisSegmentObject = gameObject();
    thisSegmentTranform = transform();
    // The anchors are found by these exact names, so renaming one in a template breaks the link.
    enter = transform()->Find("Enter");
    exit = transform()->Find("Exit");
    mid = transform()->Find("Mid");
}

template <class Record>
void BasicSegment<Record>::AutoModifications() {
    if (enter == nullptr || exit == nullptr)
        return;  // a segment without anchors is not supported
    if (mid != nullptr)
        mid->SetPosition((enter->position() + exit->position()) * 0.5f);
    // Only the z axis counts: an entrance at 10 and an exit at 40 give 30, whatever their height
    // or sideways offset.
    segmentLength = exit->position().z - enter->position().z;
}

// Relies on EnlistObjects for two things: `enter` is set, and the child lies below the segment, so
// it has a parent to read.
template <class Record>
Record BasicSegment<Record>::Bake(Poolable& child) const {
    Platform::Transform* own = child.transform();
    Record record;
    // Decided at compile time, so each branch need only fit the type and name fields of its own
    // record class.
    if constexpr (std::is_same_v<Record, PoolObject>) {
        record.objectType = child.thisObjectType;
        record.objectName = child.thisObjectName;
    } else {
        record.objectType = child.objectType();
        record.objectName = child.objectName();
    }
    // These are relative to the child's direct parent, which may be a nested object, hence the
    // parent's position is stored as well.
    record.position = own->localPosition();
    record.rotation = own->localRotation();
    record.scale = own->localScale();
    // A straight line in world space, not track length: an offset of 3 across and 4 ahead gives 5.
    record.distanceFromEntrance = Platform::Vector3::Distance(enter->position(), own->position());
    // Where the parent stands with the template's root at the origin.
    record.parentPosition = transform()->InverseTransformPoint(own->parent()->position());
    record.groupNo = child.groupNo;
    record.isDeactivable = false;
    // Other types, and dynamic obstacles without the mover component, keep the record's default
    // motion data.
    if (record.objectType == ObjectType::DynamicObstacle) {
        if (const auto* mover = child.GetComponent<MovingObstacleV2>()) {
            DynamicObstacleData& data = record.dynamicData;
            data.startingPosition = mover->startingPosition;
            data.startingRotation = mover->startingRotation;
            if (mover->triggerPoint != nullptr)
                data.triggerPosition = mover->triggerPoint->transform()->localPosition();
            data.moveDirection = mover->moveDirection;
            data.moveSpeedPercentage = mover->moveSpeedPercentage;
            data.hasFixedDistance = mover->hasFixedDistance;
            data.distance = mover->distance;
            data.isMoveWhenTriggered = mover->isMoveWhenTriggered;
        }
    }
    return record;
}

template <class Record>
void BasicSegment<Record>::EnlistObjects() {
    // Returns before the clear, so a refused call keeps the records baked earlier. A segment hung
    // under another object gets past this, but its children all fail the root test and the list
    // ends empty.
    if (isSpawnMode || enter == nullptr)
        return;
    sortedPoolObjects.clear();
    GetComponentsInChildren<Poolable>(inside_, false);
    for (Poolable* child : inside_) {
        // Only a template edited on its own, and never the segment's own pair.
        if (child->transform()->root() != transform() || child->gameObject() == gameObject())
            continue;
        sortedPoolObjects.push_back(Bake(*child));
    }
    inside_.clear();
    // Equal distances keep the hierarchy's order, so a layout always bakes alike.
    std::stable_sort(sortedPoolObjects.begin(), sortedPoolObjects.end(), &SortEnlistedObjects);
    CheckPoolDictionary();
}

template <class Record>
void BasicSegment<Record>::CheckPoolDictionary() {
    TrackContentLoader loader;
    // The temporary returned by the loader lives until this call ends, so the pointer must not be
    // kept beyond it.
    CheckPoolDictionary(loader.LoadPoolDictionary().get());
}

// Only reports, and leaves the records as they are. An entry with an empty object name counts as
// missing, and without a dictionary every record does.
template <class Record>
void BasicSegment<Record>::CheckPoolDictionary(const PoolDictionary* dictionary) const {
    for (const Record& record : sortedPoolObjects) {
        Platform::Log::Info(Platform::ToText(record.objectType));
        Platform::Log::Info(Platform::ToText(record.objectName));
        const ObjectAndQuantity* entry =
            dictionary != nullptr ? dictionary->Find(record.objectType, record.objectName)
                                  : nullptr;
        if (entry != nullptr && !entry->gameObject.empty()) {
            Platform::Log::Info("Ok");
        } else {
            Platform::Log::Error("Missing");
        }
    }
}

template <class Record>
void BasicSegment<Record>::RefillGroupList() {
    // The list is appended to, so a second fill before EmptyGroupList would enter each child
    // twice.
    if (isEditMode)
        return;
    GetComponentsInChildren<Poolable>(inside_, false);
    for (Poolable* child : inside_) {
        // -1 marks a child that belongs to no group.
        if (child->groupNo != -1)
            groupedPoolables.push_back(child);
    }
    inside_.clear();
    isEditMode = true;
}

template <class Record>
void BasicSegment<Record>::EmptyGroupList() {
    // Clearing the list and the flag belong together: with the flag left set, the next refill
    // would return at once with nothing gathered.
    groupedPoolables.clear();
    isEditMode = false;
}

// The member bodies live here, not in the header, so a further record type needs its own line to
// link. The two classes share a name but are distinct types.
template class BasicSegment<PoolObject>;
template class BasicSegment<New::PoolObject>;

}  // namespace Vellicor
