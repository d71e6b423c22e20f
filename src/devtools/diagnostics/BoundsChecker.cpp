/*
 * Logs a collider's lowest and highest corners once, then a table of rotations that takes nothing
 * from the collider.
 */
#include "devtools/diagnostics/BoundsChecker.h"

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"

void BoundsChecker::Awake() {
    auto* collider = gameObject()->GetComponent<Platform::Collider>();
    if (collider == nullptr) {
        // The return skips the rotation table as well, so an object without a collider logs just
        // this line.
        Platform::Log::Error("BoundsChecker on \"", gameObject()->name(), "\": no collider");
        return;
    }
    const Platform::Bounds bounds = collider->bounds();
    Platform::Log::Info("Min: ", bounds.min());
    Platform::Log::Info("Max: ", bounds.max());
    // Both ends count, so 361 lines are written, all within this one Awake call.
    for (int i = 0; i <= 360; ++i) {
        const Platform::Vector3 angles(static_cast<float>(i), 0.0f, 0.0f);
        const Platform::Quaternion q = Platform::Quaternion::Euler(angles);
        Platform::Log::Info("For angle: ", angles, " x: ", Platform::ToText(q.x),
                            " y: ", Platform::ToText(q.y), " z: ", Platform::ToText(q.z),
                            " w: ", Platform::ToText(q.w), " Quat: ", q);
    }
}
