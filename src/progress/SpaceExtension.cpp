/*
 * Moves a transform by turning the given vector into the chosen space's direction and adding it to
 * the transform's position.
 */
#include "progress/SpaceExtension.h"

#include "platform/core/Transform.h"

namespace Vellicor {

void SpaceExtension::Translate(Platform::Transform& transform, Platform::Vector3 translation,
                               Spaces relativeTo) {
    switch (relativeTo) {
        case Spaces::World:
            transform.SetPosition(transform.position() + translation);
            break;
        case Spaces::Parent: {
            const Platform::Transform* parent = transform.parent();
            // Only the parent's rotation is applied, not its scale, so the distance is kept: (0,
            // 0, 2) stays 2 units long.
            const Platform::Vector3 along =
                parent != nullptr ? parent->rotation() * translation : translation;
            transform.SetPosition(transform.position() + along);
            break;
        }
        case Spaces::Self:
            transform.SetPosition(transform.position() + transform.rotation() * translation);
            break;
        default:
            break;
    }
}

}  // namespace Vellicor
