#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/WorldModule.h"

namespace Platform {

class Animator;
class World;

/*
 * The animators of one world and the animation pass that steps them, after
 * the update phase. The world owns it (Of makes it on first use).
 *
 * Animators step in the order they were switched on. One switched on during
 * the pass (by a clip event) first steps in the next pass; one switched off
 * during it is skipped from then on. Leaving the list only clears a slot,
 * which the pass closes up afterwards, so the pool's switching of thousands
 * of pieces costs nothing here.
 */
class AnimationScene final : public WorldModule {
  public:
    explicit AnimationScene(World& world) : world_(world) { animators_.reserve(512); }
    ~AnimationScene() override;
    AnimationScene(const AnimationScene&) = delete;
    AnimationScene& operator=(const AnimationScene&) = delete;

    static AnimationScene& Of(World& world);

    void AnimationUpdate() override;

    World& world() const { return world_; }
    // The animators that step, for the renderer; a slot may be null until the
    // next pass closes it up.
    std::size_t animatorCount() const { return animators_.size(); }
    Animator* animatorAt(std::size_t index) const { return animators_[index]; }

  private:
    friend class Animator;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void CloseUp();

    World& world_;
    std::vector<Animator*> animators_;
    bool holes_ = false;
};

}  // namespace Platform
