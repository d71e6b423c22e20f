/*
 * Subtracts speed times deltaTime from local z: at speed 5, a frame of 0.02 seconds moves 0.1
 * units.
 */
#include "track/DemoObstacleMover.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void DemoObstacleMover::Update() {
    if (!startMoving)
        return;
    Platform::Vector3 position = transform()->localPosition();
    position.z -= speed * Platform::Time::deltaTime();
    transform()->SetLocalPosition(position);
}
