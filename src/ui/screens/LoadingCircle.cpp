/*
 * Turns the prize wheel to a slot drawn beforehand, then asks the spin manager for that slot's
 * gift. Start has to set anglePerItem before StartSpining can draw the turns and the slot, which
 * SpinTheWheel receives as a time and an angle. The spinning flag refuses a second draw meanwhile,
 * so itemNumber still names the drawn slot when the gift is given.
 */
#include "ui/screens/LoadingCircle.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "progress/DailySpinManager.h"

namespace Vellicor {

void LoadingCircle::Awake() {
    if (instance == nullptr)
        instance = this;
}

void LoadingCircle::Start() {
    spinning = false;
    // Whole-number division: 8 slots give 45, 7 give 51, and more than 360 would give 0, which
    // StartSpining refuses.
    anglePerItem = prize.empty() ? 0.0f : static_cast<float>(360 / static_cast<int>(prize.size()));
}

// The popup closed: a spin it cut short must not keep the wheel "turning".
void LoadingCircle::OnDisable() {
    spinning = false;
    ResetRotation();
}

void LoadingCircle::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

Platform::RectTransform* LoadingCircle::wheel() const {
    return gameObject()->GetComponent<Platform::RectTransform>();
}

void LoadingCircle::StartSpining() {
    if (spinning)
        return;
    // A wheel without slots has nothing to draw.
    if (prize.empty() || anglePerItem <= 0.0f) {
        Platform::Log::Error("Prize wheel: no slots to spin");
        return;
    }
    // The upper bounds are left out, so the slot is a valid index. With 8 slots, 2 turns and slot
    // 3, the routine gets a time of 10 and an angle of 45 * 3 + 720 = 855.
    randomTime = Platform::Random::Range(2, 4);
    itemNumber = Platform::Random::Range(0, static_cast<int>(prize.size()));
    StartCoroutine(SpinTheWheel(static_cast<float>(randomTime) * 5.0f,
                                anglePerItem * static_cast<float>(itemNumber) +
                                    static_cast<float>(randomTime) * 360.0f));
}

Platform::Routine LoadingCircle::SpinTheWheel(float time, float maxAngle) {
    spinning = true;
    Platform::RectTransform* rect = wheel();
    float timer = 0.0f;
    float start = rect != nullptr ? std::fmod(rect->localRotationZ, 360.0f) : 0.0f;
    // fmod keeps the sign: -855 gives -135, which becomes 225.
    if (start < 0.0f)
        start += 360.0f;
    const DailySpinManager* spins = DailySpinManager::instance;
    const std::vector<Platform::AnimationCurve>* curves =
        spins != nullptr && !spins->animationCurves.empty() ? &spins->animationCurves : nullptr;
    const Platform::AnimationCurve* curve =
        curves != nullptr
            ? &(*curves)[static_cast<std::size_t>(
                  Platform::Random::Range(0, static_cast<int>(curves->size())))]
            : nullptr;
    while (timer < time) {
        const float t = timer / time;
        // Without authored curves the wheel turns at an even pace.
        const float eased = curve != nullptr ? curve->Evaluate(t) : t;
        if (rect != nullptr)
            rect->localRotationZ = (start - maxAngle) * eased + start;
        timer += 2.0f * Platform::Time::deltaTime();
        co_await Platform::NextFrame();
    }
    // The loop ends before t reaches 1, so the exact rest angle is set here; -855 looks the same
    // as -135.
    if (rect != nullptr)
        rect->localRotationZ = -maxAngle;
    spinning = false;
    if (DailySpinManager::instance != nullptr)
        DailySpinManager::instance->GiveSpinGift(itemNumber);
}

void LoadingCircle::ResetRotation() {
    if (Platform::RectTransform* rect = wheel())
        rect->localRotationZ = 0.0f;
}

}  // namespace Vellicor
