/*
 * Instantiates the pool's pieces, keeps the idle ones in one queue per pair, and moves them
 * between those queues and the track. Each making asks TemplateOf for its template, while taking
 * and returning meet in Find and ParentOf, which look up a pair's queue and container. A fill has
 * to publish a pair's queue before a take can succeed. The idle_ mark must change together with a
 * Poolable's place in its queue, because SendToPool relies on it to refuse a second listing. The
 * PoolableTrack half has its own queues but shares the container map.
 */
#include "track/PoolManager.h"

#include <string>
#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "track/PoolResponder.h"
#include "track/Poolable.h"
#include "track/PoolableTrack.h"
#include "track/Segment.h"

namespace Vellicor {

using Platform::GameObject;

void PoolManager::Awake() {
    // The latest component to wake takes over the pointer. OnDestroy compares first, so an older
    // component that goes away later does not clear the newer one's entry.
    instance = this;
    renderers_.reserve(64);
}

void PoolManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// --- Filling -------------------------------------------------------------------

void PoolManager::PreparePool(Callback callback) {
    // A second fill would build a second "Pool Root" beside the first.
    if (poolRoutine.IsRunning())
        return;
    // The callback is moved into a by-value parameter of the coroutine, so it lives in the
    // coroutine's own frame and is still there when the fill ends many frames later.
    poolRoutine = StartCoroutine(FillPool(std::move(callback)));
}

// Does nothing when no fill was started. isPoolReady is not touched: the fill sets it just before
// the callback, so a fill stopped earlier leaves the flag unset by that fill and the callback
// uncalled.
void PoolManager::StopPoolPreparation() {
    if (poolRoutine) {
        StopCoroutine(poolRoutine);
        poolRoutine.Reset();
    }
}

Platform::Routine PoolManager::FillPool(Callback callback) {
    poolRootObject = gameObject()->world()->CreateGameObject("Pool Root");
    poolRootObject->transform()->SetPosition(storagePosition);
    if (poolDictionary) {
        for (const PoolDictionary::TypeEntry& type : poolDictionary->objectDictionary) {
            GameObject* typeObject = MakeContainer(type.objectType, poolRootObject);
            objectTypeObjects[type.objectType] = typeObject;
            std::map<ObjectName, PoolQueue<Poolable>> lists;
            std::map<ObjectName, GameObject*> parents;
            for (const PoolDictionary::NameEntry& name : type.names) {
                GameObject* nameObject = MakeContainer(name.objectName, typeObject);
                parents[name.objectName] = nameObject;
                const int quantity = name.objectAndQuantity.quantity;
                PoolQueue<Poolable> list;
                // A negative quantity cast to std::size_t would become a huge number, so it
                // reserves 0 instead; the loop below then makes nothing.
                list.Reserve(quantity > 0 ? static_cast<std::size_t>(quantity) : 0);
                for (int i = 0; i < quantity; ++i) {
                    Poolable* made = MakeInstance(type.objectType, name.objectName, nameObject);
                    if (made == nullptr)
                        break;  // logged; the same template would fail again
                    list.PushBack(made);
                    // Marks the instance as listed, so that a stray SendToPool on it returns early
                    // and cannot list it a second time.
                    made->idle_ = true;
                }
                lists[name.objectName] = std::move(list);
                co_await Platform::NextFrame();
            }
            // The lists of a type are published together, after its last name. Until then
            // GetObject finds no queue for the type and returns nullptr, even for names already
            // filled.
            pooledDictionary[type.objectType] = std::move(lists);
            pooledParentDictionary[type.objectType] = std::move(parents);
        }
    }
    // The flag is set before the callback, so code called from there already sees a ready pool.
    isPoolReady = true;
    if (callback)
        callback();
    co_await Platform::NextFrame();
}

// Fills the track queues without giving up the frame until all instances exist. It makes no root
// of its own: the type containers go under poolRootObject, or get no parent while that is null.
Platform::Routine PoolManager::PrepareTrackPool(Callback callback) {
    if (poolDictionary) {
        for (const PoolDictionary::TypeEntry& type : poolDictionary->objectDictionary) {
            GameObject* typeObject = MakeContainer(type.objectType, poolRootObject);
            objectTypeObjects[type.objectType] = typeObject;
            std::map<ObjectName, PoolQueue<PoolableTrack>> lists;
            std::map<ObjectName, GameObject*> parents;
            for (const PoolDictionary::NameEntry& name : type.names) {
                GameObject* nameObject = MakeContainer(name.objectName, typeObject);
                parents[name.objectName] = nameObject;
                // Indexing creates the queue even when no template is found, so the pair counts as
                // known and GetTrackObject tries to make an instance instead of logging it as not
                // added. The reference stays valid because std::map does not move its elements.
                PoolQueue<PoolableTrack>& list = lists[name.objectName];
                const Platform::Template* recipe = TemplateOf(type.objectType, name.objectName);
                for (int i = 0; recipe != nullptr && i < name.objectAndQuantity.quantity; ++i) {
                    instantiatedObject =
                        gameObject()->world()->Instantiate(*recipe, nameObject->transform());
                    auto* made = instantiatedObject->GetComponent<PoolableTrack>();
                    if (made == nullptr) {
                        Platform::Log::Error("Pool: template ", recipe->name,
                                             " carries no PoolableTrack");
                        break;
                    }
                    list.PushBack(made);
                    made->ResetObject();
                    instantiatedObject->SetActive(false);
                }
            }
            pooledTrackDictionary[type.objectType] = std::move(lists);
            pooledParentDictionary[type.objectType] = std::move(parents);
        }
    }
    isPoolReady = true;
    if (callback)
        callback();
    co_await Platform::NextFrame();
}

GameObject* PoolManager::MakeContainer(ObjectType objectType, GameObject* parent) {
    return gameObject()->world()->CreateGameObject(
        std::string(Platform::NameOf(objectType)),
        parent != nullptr ? parent->transform() : nullptr);
}

GameObject* PoolManager::MakeContainer(ObjectName objectName, GameObject* parent) {
    return gameObject()->world()->CreateGameObject(
        std::string(Platform::NameOf(objectName)),
        parent != nullptr ? parent->transform() : nullptr);
}

// A missing dictionary, an unlisted pair and a missing registry end in the same logged nullptr.
// Callers have to check the result before they instantiate from it.
const Platform::Template* PoolManager::TemplateOf(ObjectType objectType,
                                                  ObjectName objectName) const {
    const ObjectAndQuantity* entry =
        poolDictionary ? poolDictionary->Find(objectType, objectName) : nullptr;
    if (entry == nullptr || templates == nullptr) {
        Platform::Log::Error("Pool: no template for ", Platform::ToText(objectType), " and ",
                             Platform::ToText(objectName));
        return nullptr;
    }
    return templates->Find(entry->gameObject);
}

Poolable* PoolManager::MakeInstance(ObjectType objectType, ObjectName objectName,
                                    GameObject* parent) {
    const Platform::Template* recipe = TemplateOf(objectType, objectName);
    if (recipe == nullptr || parent == nullptr)
        return nullptr;
    instantiatedObject = gameObject()->world()->Instantiate(*recipe, parent->transform());
    instantiatedObject->SetActive(false);
    auto* made = instantiatedObject->GetComponent<Poolable>();
    if (made == nullptr) {
        // Every pooled template carries its pair on its root; without one the
        // pool could never take the instance back.
        Platform::Log::Error("Pool: template ", recipe->name, " carries no Poolable");
        // Removed at once, so that a failed making leaves no unlisted object under the pair's
        // container.
        gameObject()->world()->DestroyImmediate(instantiatedObject);
        return nullptr;
    }
    // The room asked for comes on top of the children counted at that moment: with 5 of them the
    // argument is 5 + 64 = 69.
    if (made->thisObjectType == ObjectType::Segment) {
        if (auto* segment = instantiatedObject->GetComponent<Segment>())
            segment->DestroyInsidePoolableObjects();
        // The pieces the spawner will stand on it.
        instantiatedObject->transform()->ReserveChildren(
            instantiatedObject->transform()->childCount() + kPiecesOnASegment);
    } else {
        made->ResetObject();
    }
    ReserveForFirstUse(*instantiatedObject);
    return made;
}

// The piece's first switch-on, when the pool hands it out in a run, finds the
// room its lists need: no hook runs before its time.
void PoolManager::ReserveForFirstUse(GameObject& piece) {
    piece.GetComponentsInChildren(reserving_, true);
    for (ReservesOnPooling* component : reserving_)
        component->ReserveOnPooling();
    // Clearing drops the pointers to this piece's components but keeps the vector's capacity for
    // the next making.
    reserving_.clear();
}

// --- Taking and returning ---------------------------------------------------------

template <class T>
PoolQueue<T>* PoolManager::Find(PairMap<PoolQueue<T>>& lists, ObjectType objectType,
                                ObjectName objectName) {
    // Uses find and not operator[], which would insert an empty entry for an unknown pair and make
    // it look like one the pool holds. The returned pointer leads into the map itself, so popping
    // or pushing through it changes the pool.
    const auto type = lists.find(objectType);
    if (type == lists.end())
        return nullptr;
    const auto name = type->second.find(objectName);
    return name == type->second.end() ? nullptr : &name->second;
}

GameObject* PoolManager::ParentOf(ObjectType objectType, ObjectName objectName) const {
    const auto type = pooledParentDictionary.find(objectType);
    if (type == pooledParentDictionary.end())
        return nullptr;
    const auto name = type->second.find(objectName);
    return name == type->second.end() ? nullptr : name->second;
}

void PoolManager::LogNotAdded(ObjectType objectType, ObjectName objectName) {
    Platform::Log::Info(Platform::ToText(objectType), " and ", Platform::ToText(objectName),
                        " has not been added to the dictionary.");
}

Poolable* PoolManager::GetObject(ObjectType objectType, ObjectName objectName) {
    PoolQueue<Poolable>* list = Find(pooledDictionary, objectType, objectName);
    if (list == nullptr) {
        // The caller skips the piece.
        LogNotAdded(objectType, objectName);
        return nullptr;
    }
    // The queue is first in, first out. With A and B idle, two takes give A and then B, and a
    // third makes C; if they come back as B, A, C, the next take gives B.
    if (!list->empty()) {
        poolable = list->PopFront();
        poolable->idle_ = false;
    } else {
        poolable = MakeInstance(objectType, objectName, ParentOf(objectType, objectName));
        if (poolable == nullptr)
            return nullptr;
    }
    // A reset queued by the last return (or by the making) must not reach the
    // instance once it is placed again.
    PoolResponder::Cancel(poolable->responder);
    return poolable;
}

void PoolManager::SendToPool(Poolable* p) {
    if (p == nullptr)
        return;
    poolable = p;
    // An idle instance is parked and listed already. The idle list decides, not
    // the parent alone: an instance taken and given back before it was ever
    // placed still sits under its pair's object but must be listed again.
    if (p->idle_)
        return;
    GameObject* object = p->gameObject();

    // Undo the camera's see-through fading of obstacles.
    if (p->thisObjectType == ObjectType::Obstacle) {
        // Only obstacles pay for this search. renderers_ is a member so that its storage is
        // reused, and the null test has to come before the material's name is read.
        p->GetComponentsInChildren<Platform::MeshRenderer>(renderers_, false);
        for (Platform::MeshRenderer* renderer : renderers_) {
            const Platform::MaterialPtr& shared = renderer->sharedMaterial();
            if (shared != nullptr && shared->name == kTransparentMaterialName)
                renderer->SetMaterial(_material);
        }
    }
    // Emptying comes before the lookup below, so a segment is emptied even when its pair turns out
    // to have no place in the pool.
    if (p->thisObjectType == ObjectType::Segment) {
        if (auto* segment = object->GetComponent<Segment>())
            segment->EmptyTheSegment();
    }

    GameObject* parent = ParentOf(p->thisObjectType, p->thisObjectName);
    PoolQueue<Poolable>* list = Find(pooledDictionary, p->thisObjectType, p->thisObjectName);
    if (parent == nullptr || list == nullptr) {
        // Nowhere to park it: keep it off the track at least.
        LogNotAdded(p->thisObjectType, p->thisObjectName);
        // idle_ stays false on this path because the instance is in no queue, so a later return
        // goes through the whole procedure again.
        object->SetActive(false);
        return;
    }
    p->transform()->SetParent(parent->transform());
    // Set after the new parent, since a local position is measured from it: zero puts the piece at
    // the container's origin instead of at an offset left over from the track.
    p->transform()->SetLocalPosition(Platform::Vector3::zero);
    // Listing and marking belong together. An instance listed twice would be handed to two
    // callers, and the second would move the piece the first had already placed.
    list->PushBack(p);
    p->idle_ = true;
    object->SetActive(false);
}

// Works like GetObject for the track queues, but there is no idle mark to clear and no queued
// reset to cancel here. A new instance made for an empty queue is switched off and joins the queue
// only when it is returned.
PoolableTrack* PoolManager::GetTrackObject(ObjectType objectType, ObjectName objectName) {
    PoolQueue<PoolableTrack>* list = Find(pooledTrackDictionary, objectType, objectName);
    if (list == nullptr) {
        LogNotAdded(objectType, objectName);
        return nullptr;
    }
    if (!list->empty()) {
        poolableTrack = list->PopFront();
        return poolableTrack;
    }
    const Platform::Template* recipe = TemplateOf(objectType, objectName);
    GameObject* parent = ParentOf(objectType, objectName);
    if (recipe == nullptr || parent == nullptr)
        return nullptr;
    instantiatedObject = gameObject()->world()->Instantiate(*recipe, parent->transform());
    instantiatedObject->SetActive(false);
    poolableTrack = instantiatedObject->GetComponent<PoolableTrack>();
    return poolableTrack;
}

// The caller must return an instance once per take, as nothing here tells an idle one from one in
// use. Unlike the Poolable overload, this one calls ResetObject itself, before the lookup, so a
// piece of an unlisted pair is reset too. It leaves the object's active state to the caller.
void PoolManager::SendToPool(PoolableTrack* p) {
    if (p == nullptr)
        return;
    poolableTrack = p;
    p->ResetObject();
    GameObject* parent = ParentOf(p->thisObjectType, p->thisObjectName);
    PoolQueue<PoolableTrack>* list =
        Find(pooledTrackDictionary, p->thisObjectType, p->thisObjectName);
    if (parent == nullptr || list == nullptr) {
        LogNotAdded(p->thisObjectType, p->thisObjectName);
        return;
    }
    p->transform()->SetParent(parent->transform());
    p->transform()->SetLocalPosition(Platform::Vector3::zero);
    list->PushBack(p);
}

}  // namespace Vellicor
