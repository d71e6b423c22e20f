#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"

namespace Platform {

class Animator;
class AnimatorController;
class PoseScene;
class Transform;
struct Model;
struct PoseClip;
struct PoseSet;

/*
 * A jointed model (assets/Models/, with joints) built as a hierarchy under
 * this object and posed by the animator on the same object.
 *
 * Build makes one child object per joint, under its parent joint's (or this
 * object), named as the joint and placed at its rest pivot; each carries its
 * parts as renderers. Pieces that ride on the body (a roll in a hand, a pack
 * on the back) go under the joint FindJoint names, and move with it.
 *
 * Pose turns the joints by the pose set of the animator's graph
 * (Animators/Poses/<graph>): every layer of the animator, in order, sets the
 * joints its clip has tracks for, over what the layers before it set; a layer
 * that enters a state blends from what it showed to the new clip over the
 * clip's fade, in the animator's time, so a pause freezes a blend too. The
 * root joint is raised by the clip's height. The world's pose pass (PoseScene)
 * calls it once a frame, while the world's frames are drawn; nothing of the
 * game reads a pose, so a world that draws nothing leaves its models at rest.
 * A steady pose allocates nothing: the lists are made when the animator's
 * graph is first seen.
 */
class PosedModel : public Component {
  public:
    ~PosedModel() override;

    // False, logged, when the model does not read or has no joints.
    bool Build(std::string_view modelName, const MaterialPtr& material);
    const std::shared_ptr<const Model>& model() const { return model_; }
    // The model Build was asked for, whether it read or not.
    const std::string& modelName() const { return modelName_; }

    // The joint's object; null for a name the model has no joint of.
    Transform* FindJoint(std::string_view jointName) const;
    std::size_t jointCount() const { return joints_.size(); }
    Transform* jointAt(std::size_t index) const { return joints_[index]; }

    void Pose();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PoseScene;

    // One graph clip's pose clip, with the track of each joint (-1: none).
    struct BoundClip {
        const PoseClip* clip = nullptr;
        std::vector<int> trackOfJoint;
    };
    // What one layer showed last, and what it blends from since it entered
    // its state. A mask marks the joints the layer set.
    struct LayerPose {
        bool seen = false;
        std::uint32_t entry = 0;
        std::vector<Quaternion> shown, from;
        std::vector<std::uint8_t> shownMask, fromMask;
        float shownHeight = 0.0f, fromHeight = 0.0f;
        bool shownHasHeight = false, fromHasHeight = false;
    };

    void Bind(const AnimatorController* graph);
    void PoseLayer(int layer, LayerPose& state, float& height);

    std::string modelName_;
    std::shared_ptr<const Model> model_;
    std::vector<Transform*> joints_;
    std::vector<std::uint8_t> rootJoints_;  // 1 for a joint whose parent is the model
    Animator* animator_ = nullptr;
    const AnimatorController* boundGraph_ = nullptr;
    std::shared_ptr<const PoseSet> poses_;
    std::vector<BoundClip> bound_;
    std::vector<LayerPose> layers_;
    std::vector<Quaternion> pose_;
    PoseScene* scene_ = nullptr;
    std::size_t slot_ = 0;
};

}  // namespace Platform
