#include "platform/animation/AnimationScene.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace Platform {

// Animators freed after their world's module (they are not: objects go
// first) would reach a freed scene; the ones still listed are let go here.
AnimationScene::~AnimationScene() {
    for (Animator* animator : animators_) {
        if (animator != nullptr)
            animator->scene_ = nullptr;
    }
}

AnimationScene& AnimationScene::Of(World& world) {
    if (auto* scene = world.FindModule<AnimationScene>())
        return *scene;
    return static_cast<AnimationScene&>(world.AdoptModule(std::make_unique<AnimationScene>(world)));
}

void AnimationScene::AnimationUpdate() {
    const float deltaTime = Time::deltaTime();
    // Animators switched on by an event wait for the next pass.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators_[i])
            animator->Advance(deltaTime);
    }
    if (holes_)
        CloseUp();
}

void AnimationScene::Add(Animator& animator) {
    animator.scene_ = this;
    animator.slot_ = animators_.size();
    animators_.push_back(&animator);
}

void AnimationScene::Remove(Animator& animator) {
    animators_[animator.slot_] = nullptr;
    animator.scene_ = nullptr;
    holes_ = true;
}

void AnimationScene::CloseUp() {
    std::size_t kept = 0;
    for (Animator* animator : animators_) {
        if (animator == nullptr)
            continue;
        animator->slot_ = kept;
        animators_[kept++] = animator;
    }
    animators_.resize(kept);
    holes_ = false;
}

}  // namespace Platform
