#include "scenes/BossPoseCues.h"

#include "platform/animation/Animator.h"
#include "runner/AIMovementController.h"

namespace Vellicor::Scenes {

namespace {
constexpr int kKnockedBack = Platform::Animator::StringToHash("isKnockedBack");
}

void BossPoseCues::Awake() {
    animator_ = GetComponent<Platform::Animator>();
}

void BossPoseCues::Update() {
    const AIMovementController* boss = AIMovementController::instance;
    if (boss == nullptr || animator_ == nullptr)
        return;
    // Written every frame: a rebind of the animator puts it back to false.
    animator_->SetBool(kKnockedBack, boss->isBanishing && boss->isInitiating);
}

}  // namespace Vellicor::Scenes
