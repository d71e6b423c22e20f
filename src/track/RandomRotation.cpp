#include "track/RandomRotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Vellicor {

void RandomRotation::OnEnable() {
    randomSeed = Platform::Random::Range(-0.5f, 0.5f);
    if (randomSeed == 0.0f)
        randomSeed = 0.1f;
    thisTransform = transform();
}

// About an axis through its own position: the object turns where it stands.
void RandomRotation::Update() {
    thisTransform->Rotate(Platform::Vector3::forward,
                          randomSeed * Platform::Time::deltaTime() * kDegreesPerSecond,
                          Platform::Space::World);
}

}  // namespace Vellicor
