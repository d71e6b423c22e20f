#pragma once

#include "platform/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

// A move of a transform along the axes of one space. Nothing in the game uses it.
class SpaceExtension {
  public:
    enum class Spaces : int { World = 0, Parent = 1, Self = 2 };

    // World: along the world's axes; Parent: along the parent's rotation (the
    // world's without a parent); Self: along the object's own rotation. Any
    // other value leaves the transform where it is.
    static void Translate(Platform::Transform& transform, Platform::Vector3 translation,
                          Spaces relativeTo);
};

}  // namespace Vellicor
