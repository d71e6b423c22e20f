/*
 * Awake lists the group's animators, and each OnEnable starts a routine that walks them with a
 * growing wait.
 */
#include "track/CoinRotationController.h"

#include "platform/animation/Animator.h"

namespace Vellicor {

namespace {

constexpr int kGo = Platform::Animator::StringToHash("go");

}  // namespace

void CoinRotationController::ReserveOnPooling() {
    GetComponentsInChildren(animators, true);
    animators.clear();
}

void CoinRotationController::Awake() {
    GetComponentsInChildren(animators);
}

void CoinRotationController::OnEnable() {
    StartCoroutine(SetCoinRotation());
}

Platform::Routine CoinRotationController::SetCoinRotation() {
    co_await Platform::Seconds(0.01f);
    // Searches again when Awake found no animators.
    if (animators.empty())
        GetComponentsInChildren(animators);
    // The waits run 0.04, 0.065, 0.09, so with the opening 0.01 the coins start no sooner than
    // 0.05, 0.115 and 0.205 s.
    float wait = 0.04f;
    for (std::size_t i = 0; i < animators.size(); ++i) {
        co_await Platform::Seconds(wait);
        wait += 0.025f;
        animators[i]->gameObject()->SetActive(true);
        animators[i]->SetBool(kGo, true);
    }
}

}  // namespace Vellicor
