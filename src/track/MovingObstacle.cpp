/*
 * Slides an object from one offset to another once the player enters the trigger. Start places it
 * at its starting offset; Move then advances `timeFraction` frame by frame and places the object
 * by it.
 */
#include "track/MovingObstacle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace Vellicor {

void MovingObstacle::Start() {
    if (objectToBeMoved != nullptr)
        objectToBeMoved->transform()->SetPosition(startingPosition + transform()->position());
}

void MovingObstacle::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Player"))
        StartCoroutine(Move());
}

Platform::Routine MovingObstacle::Move() {
    // `timeFraction` is not set back here, so an entry after the slide finds it above 1 and ends
    // at once. With a `moveSpeed` of 0.5 the slide takes about two seconds.
    while (timeFraction <= 1.0f) {
        timeFraction += Platform::Time::deltaTime() * moveSpeed;
        if (objectToBeMoved != nullptr) {
            const Platform::Vector3 own = transform()->position();
            objectToBeMoved->transform()->SetPosition(
                Platform::Vector3::Lerp(startingPosition + own, endPosition + own, timeFraction));
        }
        co_await Platform::NextFrame();
    }
}

}  // namespace Vellicor
