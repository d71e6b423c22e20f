#pragma once

#include <limits>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class Collider;
class PhysicsScene;
class World;

/*
 * Queries on the current world's physics scene. There are no dynamics: bodies
 * move by their transforms, and gravity is a setting the game reads.
 *
 * Ray casts ignore the "Ignore Raycast" layer unless a mask names it, and hit
 * triggers unless asked not to. A ray that starts inside a collider does not
 * hit that collider. Overlaps include triggers.
 */
class Physics {
  public:
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        LayerMask layerMask = DefaultRaycastLayers, bool includeTriggers = true);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                        RaycastHit* hit, bool includeTriggers = true);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit,
                        float maxDistance = kInfinity, LayerMask layerMask = DefaultRaycastLayers,
                        bool includeTriggers = true);
    static bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance = kInfinity,
                        LayerMask layerMask = DefaultRaycastLayers, bool includeTriggers = true) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hit, includeTriggers);
    }

    // Every active collider the oriented box overlaps, in the order they joined.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity,
                                             LayerMask layerMask = AllLayers);
    // The same into a list the caller keeps, so that repeated calls allocate nothing.
    static std::size_t OverlapBox(Vector3 center, Vector3 halfExtents,
                                  std::vector<Collider*>& results,
                                  Quaternion orientation = Quaternion::identity,
                                  LayerMask layerMask = AllLayers);

    // Re-reads every collider's shape fields now, for a query that must see a
    // box or sphere edited since the last fixed step.
    static void SyncColliders();

    // The world's physics scene, made and handed to the world on first use.
    static PhysicsScene& SceneOf(World& world);

  private:
    friend class PhysicsScene;
    // The current world's scene, or null (logged) when there is no world.
    static PhysicsScene* Current();
    static void SceneGone(const PhysicsScene* scene);

    static inline PhysicsScene* lastScene_ = nullptr;  // the current world's, cached
};

}  // namespace Platform
