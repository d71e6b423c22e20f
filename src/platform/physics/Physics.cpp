/*
 * Forwards static query calls to the physics scene of the current world. The overloads reorder
 * their arguments and meet in one ray cast and one box overlap, which ask Current for the scene.
 * Current remembers the last scene it found, and a scene clears that pointer when it is destroyed.
 */
#include "platform/physics/Physics.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsScene.h"

namespace Platform {

PhysicsScene& Physics::SceneOf(World& world) {
    if (auto* scene = world.FindModule<PhysicsScene>())
        return *scene;
    // The cast holds because the module handed over on this line is a PhysicsScene.
    return static_cast<PhysicsScene&>(world.AdoptModule(std::make_unique<PhysicsScene>(world)));
}

PhysicsScene* Physics::Current() {
    World* world = World::CurrentOrNull();
    if (world == nullptr) {
        Log::Error("Physics query without a world");
        return nullptr;
    }
    // The remembered scene is used only while it belongs to the current world; after a change of
    // world it is looked up, or made, again.
    if (lastScene_ == nullptr || &lastScene_->world() != world)
        lastScene_ = &SceneOf(*world);
    return lastScene_;
}

// A world made later may reuse the freed one's address, so the cache must go.
void Physics::SceneGone(const PhysicsScene* scene) {
    // The end of another world's scene leaves the remembered one in place.
    if (lastScene_ == scene)
        lastScene_ = nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                      bool includeTriggers) {
    return Raycast(origin, direction, maxDistance, layerMask, nullptr, includeTriggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                      RaycastHit* hit, bool includeTriggers) {
    PhysicsScene* scene = Current();
    // Without a world the answer is a miss, and the hit is left untouched.
    return scene != nullptr &&
           scene->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                      LayerMask layerMask, bool includeTriggers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit, includeTriggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation, LayerMask layerMask) {
    std::vector<Collider*> results;
    OverlapBox(center, halfExtents, results, orientation, layerMask);
    return results;
}

std::size_t Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                std::vector<Collider*>& results, Quaternion orientation,
                                LayerMask layerMask) {
    // Cleared before the scene is looked up, so that without a world the caller gets an empty list
    // and 0, not the results of an earlier call.
    results.clear();
    if (PhysicsScene* scene = Current()) {
        scene->OverlapBox(center, halfExtents, orientation, layerMask, results);
    }
    return results.size();
}

void Physics::SyncColliders() {
    if (PhysicsScene* scene = Current())
        scene->SyncColliders();
}

}  // namespace Platform
