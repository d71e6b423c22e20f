#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/WorldModule.h"

namespace Platform {

class PosedModel;
class World;

/*
 * The posed models of one world and the pass that poses them, after
 * LateUpdate and before the frame is drawn, so that a frame shows the
 * animators' states of that frame. The pass runs only while a renderer that
 * draws is attached to the world: headless worlds pose nothing. The world owns
 * it (Of makes it on first use).
 */
class PoseScene final : public WorldModule {
  public:
    explicit PoseScene(World& world) : world_(world) {}
    ~PoseScene() override;
    PoseScene(const PoseScene&) = delete;
    PoseScene& operator=(const PoseScene&) = delete;

    static PoseScene& Of(World& world);

    void PreRender() override;
    // Poses every model that is on, whether frames are drawn or not.
    void PoseAll();
    std::size_t modelCount() const { return models_.size(); }

  private:
    friend class PosedModel;

    void Add(PosedModel& model);
    void Remove(PosedModel& model);

    World& world_;
    std::vector<PosedModel*> models_;
    bool holes_ = false;
};

}  // namespace Platform
