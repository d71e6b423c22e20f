#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "track/ObjectName.h"
#include "track/ReservesOnPooling.h"
#include "track/ObjectType.h"
#include "track/PoolDictionary.h"
#include "track/PoolQueue.h"

namespace Platform {
class GameObject;
class MeshRenderer;
class TemplateRegistry;
struct Template;
}  // namespace Platform

namespace Vellicor {

class Poolable;
class PoolableTrack;

/*
 * The object pool: every piece the track places (segments, obstacles, moving
 * obstacles, coins, power-ups, letters, decorations) is a pre-made instance
 * of a template, taken ahead of the runner and given back behind it.
 *
 * Filling (PreparePool) builds "Pool Root" at `storagePosition`, under it one
 * object per type and below that one per name, and `quantity` switched-off
 * instances of each pair's template, one name per frame so that loading keeps
 * drawing; then `isPoolReady` is set and the callback runs once.
 *
 * Taking (GetObject) hands out the pair's instance idle longest, switched off
 * and still under its pair's object; an empty pair grows by one instance,
 * which joins the idle list only when it comes back. The caller then parents,
 * places and switches the instance on, in that order.
 *
 * Returning is Poolable::ResetObject (which only queues the responder's reset)
 * and then SendToPool, which gives an obstacle's faded renderers the opaque
 * `_material` back, empties a segment, parks the instance under its pair's
 * object, lists it at the back and switches it off. Returning an idle
 * instance changes nothing. The queued reset runs at the next frame's pass
 * over delayed calls; handing the instance out again before that cancels it.
 *
 * The pool never destroys an instance. Taking and returning are map lookups
 * and ring operations and allocate nothing once the rings are large enough.
 */
class PoolManager : public Platform::Component {
  public:
    using Callback = std::function<void()>;
    template <class T>
    using PairMap = std::map<ObjectType, std::map<ObjectName, T>>;

    // The see-through material whose renderers get `_material` back on return.
    static constexpr std::string_view kTransparentMaterialName = "_Material Transparent";
    // Room a segment keeps for the pieces placed on it.
    static constexpr std::size_t kPiecesOnASegment = 64;

    static inline PoolManager* instance = nullptr;

    // Set on the scene component: what to make, and where its template names
    // resolve.
    std::shared_ptr<const PoolDictionary> poolDictionary;
    const Platform::TemplateRegistry* templates = nullptr;

    PairMap<PoolQueue<Poolable>> pooledDictionary;
    PairMap<PoolQueue<PoolableTrack>> pooledTrackDictionary;
    std::map<ObjectType, Platform::GameObject*> objectTypeObjects;
    PairMap<Platform::GameObject*> pooledParentDictionary;
    Platform::GameObject* instantiatedObject = nullptr;
    Platform::Vector3 storagePosition{-500.0f, 0.0f, -500.0f};
    Platform::GameObject* poolRootObject = nullptr;
    bool isPoolReady = false;
    Poolable* poolable = nullptr;
    PoolableTrack* poolableTrack = nullptr;
    Platform::MaterialPtr _material;  // set on the scene component
    Platform::RoutineHandle poolRoutine;

    void Awake() override;
    void OnDestroy() override;

    // Starts the fill; does nothing while a fill is still running.
    void PreparePool(Callback callback = {});
    // An idle instance of the pair, switched off; nullptr (logged) for a pair
    // the pool does not hold.
    Poolable* GetObject(ObjectType objectType, ObjectName objectName);
    void SendToPool(Poolable* p);
    void ResetPool() { isPoolReady = false; }
    void StopPoolPreparation();
    void AfterObjectInstantiation() {}

    // The track variant: instances carrying PoolableTrack, filled all at once.
    Platform::Routine PrepareTrackPool(Callback callback);
    PoolableTrack* GetTrackObject(ObjectType objectType, ObjectName objectName);
    void SendToPool(PoolableTrack* p);

  private:
    Platform::Routine FillPool(Callback callback);
    // The template a pair's entry names, or nullptr (logged).
    const Platform::Template* TemplateOf(ObjectType objectType, ObjectName objectName) const;
    // A new switched-off instance of the pair under `parent`, given the
    // treatment of a freshly made instance (a segment drops its baked
    // children, any other piece queues its reset); nullptr when it cannot be made.
    Poolable* MakeInstance(ObjectType objectType, ObjectName objectName,
                           Platform::GameObject* parent);
    Platform::GameObject* MakeContainer(ObjectType objectType, Platform::GameObject* parent);
    Platform::GameObject* MakeContainer(ObjectName objectName, Platform::GameObject* parent);
    Platform::GameObject* ParentOf(ObjectType objectType, ObjectName objectName) const;
    template <class T>
    static PoolQueue<T>* Find(PairMap<PoolQueue<T>>& lists, ObjectType objectType,
                              ObjectName objectName);
    static void LogNotAdded(ObjectType objectType, ObjectName objectName);

    std::vector<Platform::MeshRenderer*> renderers_;  // reused by every return
    std::vector<ReservesOnPooling*> reserving_;       // reused by every making
    void ReserveForFirstUse(Platform::GameObject& piece);
};

}  // namespace Vellicor
