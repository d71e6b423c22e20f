/*
 * Shares one stage through `instance` and switches that stage's object on and off.
 */
#include "flow/DramaStage.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Vellicor {

void DramaStage::Awake() {
    if (instance == nullptr)
        instance = this;
    stageArea = gameObject();
}

void DramaStage::OnDestroy() {
    // A stage that never took the slot must leave the holder's pointer alone.
    if (instance == this)
        instance = nullptr;
}

void DramaStage::ResetStage() {
    stageArea->SetActive(true);
    if (glassDoorAnimator != nullptr)
        glassDoorAnimator->Rebind();
}

void DramaStage::DeactivateStage() {
    stageArea->SetActive(false);
}

}  // namespace Vellicor
