/*
 * Builds a model's joints as child objects and turns them each frame by the clips its animator is
 * playing. Build makes the joints and their renderers; the first Pose that meets a new graph calls
 * Bind, which resolves clip and joint names to indices. Pose then starts from the rest pose and
 * runs the layers in order, each reading and overwriting pose_ and the height, and writes the
 * result to the transforms at the end. Each layer remembers what it showed last, so that a change
 * of state can blend from there.
 */
#include "platform/animation/PosedModel.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/PoseLibrary.h"
#include "platform/animation/PoseScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ModelLibrary.h"

namespace Platform {

namespace {

// A clip without a pose of its own still blends in this long.
constexpr float kDefaultFade = 0.12f;

float SmoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Where a clip's pose stands after `time` seconds in its state.
float PhaseOf(const AnimationClip& clip, const PoseClip* pose, double time) {
    const double turns = time / static_cast<double>(clip.length);
    // Only the fraction of a turn counts in a loop: 2.5 s into a 2 s clip is 1.25 turns, so phase
    // 0.25.
    if (clip.loop)
        return static_cast<float>(turns - std::floor(turns));
    if (turns < 1.0)
        return static_cast<float>(turns);
    if (pose == nullptr || !pose->hasHold)
        return 1.0f;
    // Time past the end runs round the hold stretch. With a hold of 0.5 to 1 and 1.25 turns, span
    // is 0.5, over is 0.5 and the phase is 0.75.
    const double span = static_cast<double>(pose->holdTo - pose->holdFrom);
    const double over = (turns - 1.0) / span;
    return pose->holdFrom + static_cast<float>(span * (over - std::floor(over)));
}

// Keys in phase order; a loop's keys are blended straight, the others eased
// in and out of each key.
template <class Key, class Blend>
auto Sample(const std::vector<Key>& keys, float phase, bool loop, Blend blend) {
    // At least one key is required. A phase outside the keys takes the nearest end key, passed
    // twice with a weight of 0.
    if (phase <= keys.front().phase || keys.size() == 1)
        return blend(keys.front(), keys.front(), 0.0f);
    if (phase >= keys.back().phase)
        return blend(keys.back(), keys.back(), 0.0f);
    std::size_t i = 1;
    // The two returns above leave a phase strictly between the first and last key, so this search
    // ends inside the list. It stops with a.phase < phase <= b.phase, which keeps the divisor
    // below above zero.
    while (keys[i].phase < phase)
        ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    const float t = (phase - a.phase) / (b.phase - a.phase);
    return blend(a, b, loop ? t : SmoothStep(t));
}

Quaternion SampleRotation(const std::vector<PoseKey>& keys, float phase, bool loop) {
    return Sample(keys, phase, loop, [](const PoseKey& a, const PoseKey& b, float t) {
        // A weight of 0 gives the key's own rotation, unchanged by any interpolation.
        return t == 0.0f ? a.rotation : Quaternion::Slerp(a.rotation, b.rotation, t);
    });
}

float SampleHeight(const std::vector<HeightKey>& keys, float phase, bool loop) {
    return Sample(keys, phase, loop, [](const HeightKey& a, const HeightKey& b, float t) {
        return a.height + (b.height - a.height) * t;
    });
}

}  // namespace

PosedModel::~PosedModel() {
    if (scene_ != nullptr)
        scene_->Remove(*this);
}

bool PosedModel::Build(std::string_view modelName, const MaterialPtr& material) {
    modelName_ = std::string(modelName);
    model_ = ModelLibrary::Find(modelName);
    if (model_ == nullptr || model_->joints.empty()) {
        Log::Error("Posed model on \"", gameObject()->name(), "\": \"", modelName,
                   "\" is not a jointed model");
        model_ = nullptr;
        return false;
    }
    const Model& model = *model_;
    joints_.clear();
    rootJoints_.clear();
    // Parents must come before their children in the model's list, because a child looks its
    // parent up in joints_ while that is still being filled. The indices of joints_ match those of
    // model.joints, which Bind, FindJoint and Pose rely on.
    for (const ModelJoint& joint : model.joints) {
        GameObject* parent = joint.parent >= 0
                                 ? joints_[static_cast<std::size_t>(joint.parent)]->gameObject()
                                 : gameObject();
        GameObject* object = parent->CreateChild(joint.name);
        object->transform()->SetLocalPosition(joint.position);
        joints_.push_back(object->transform());
        rootJoints_.push_back(joint.parent < 0 ? 1 : 0);
    }
    int turned = 0;
    for (const ModelPart& part : model.parts) {
        GameObject* holder =
            part.joint >= 0 ? joints_[static_cast<std::size_t>(part.joint)]->gameObject()
                            : gameObject();
        const Vector3 at = part.joint >= 0 ? part.localPosition : part.position;
        const Quaternion turn = part.joint >= 0 ? part.localRotation : part.rotation;
        Vector3 center = at;
        if (turn != Quaternion::identity) {
            // A part turned in its joint gets an object of its own.
            holder = holder->CreateChild(holder->name() + " Part " + std::to_string(++turned));
            holder->transform()->SetLocalPosition(at);
            holder->transform()->SetLocalRotation(turn);
            // The new object already stands at the part's place, so keeping the centre as well
            // would move the part twice.
            center = Vector3::zero;
        }
        auto* renderer = holder->AddComponent<MeshRenderer>();
        renderer->shape = part.shape;
        renderer->center = center;
        renderer->size = part.size;
        renderer->color = part.color;
        renderer->body = transform();
        renderer->SetMaterial(material);
    }
    pose_.assign(joints_.size(), Quaternion::identity);
    // Forgetting the graph makes the next Pose that finds one bind again, since the track and mask
    // tables are sized and indexed by the joints just made.
    boundGraph_ = nullptr;
    return true;
}

Transform* PosedModel::FindJoint(std::string_view jointName) const {
    if (model_ == nullptr)
        return nullptr;
    const int index = model_->FindJoint(jointName);
    return index >= 0 ? joints_[static_cast<std::size_t>(index)] : nullptr;
}

void PosedModel::OnEnable() {
    PoseScene::Of(*gameObject()->world()).Add(*this);
}

void PosedModel::OnDisable() {
    if (scene_ != nullptr)
        scene_->Remove(*this);
}

// --- Posing -------------------------------------------------------------------------

void PosedModel::Bind(const AnimatorController* graph) {
    // Name lookups are done here once, so that posing works by index alone. The clip pointers in
    // bound_ point into poses_, which must therefore be held as long as they are. A track for a
    // joint the model lacks is passed over. The layers start unseen, so nothing fades over from an
    // earlier graph.
    boundGraph_ = graph;
    poses_ = graph != nullptr ? PoseLibrary::Find(graph->name) : nullptr;
    bound_.assign(graph != nullptr ? graph->clips.size() : 0, BoundClip{});
    for (std::size_t c = 0; c < bound_.size(); ++c) {
        BoundClip& b = bound_[c];
        b.clip = poses_ != nullptr ? poses_->Find(graph->clips[c].name) : nullptr;
        b.trackOfJoint.assign(joints_.size(), -1);
        if (b.clip == nullptr)
            continue;
        for (std::size_t t = 0; t < b.clip->tracks.size(); ++t) {
            const int joint = model_->FindJoint(b.clip->tracks[t].joint);
            if (joint >= 0)
                b.trackOfJoint[static_cast<std::size_t>(joint)] = static_cast<int>(t);
        }
    }
    const std::size_t n = joints_.size();
    layers_.assign(graph != nullptr ? graph->layers.size() : 0, LayerPose{});
    for (LayerPose& layer : layers_) {
        layer.shown.assign(n, Quaternion::identity);
        layer.from.assign(n, Quaternion::identity);
        layer.shownMask.assign(n, 0);
        layer.fromMask.assign(n, 0);
    }
}

void PosedModel::Pose() {
    if (model_ == nullptr)
        return;
    if (animator_ == nullptr || animator_->gameObject() != gameObject())
        animator_ = GetComponent<Animator>();
    const AnimatorController* graph =
        animator_ != nullptr ? animator_->runtimeAnimatorController() : nullptr;
    if (graph != boundGraph_)
        Bind(graph);
    // Starting from rest each time lets a joint that no layer sets any longer go back to its rest.
    std::fill(pose_.begin(), pose_.end(), Quaternion::identity);
    float height = 0.0f;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        PoseLayer(static_cast<int>(layer), layers_[layer], height);
    for (std::size_t j = 0; j < joints_.size(); ++j) {
        Transform& joint = *joints_[j];
        // Only a changed value is written, so a steady pose leaves the transforms alone.
        if (joint.localRotation() != pose_[j])
            joint.SetLocalRotation(pose_[j]);
        if (rootJoints_[j] != 0) {
            // The height is added to the rest position, not to the current one, or it would pile
            // up from frame to frame.
            Vector3 at = model_->joints[j].position;
            at.y += height;
            if (joint.localPosition() != at)
                joint.SetLocalPosition(at);
        }
    }
}

// On entry pose_ and height hold the result of the layers before this one; on return they include
// this layer. A layer with no clip returns early and lets the lower ones show through, keeping its
// own state as it was.
void PosedModel::PoseLayer(int layer, LayerPose& state, float& height) {
    const AnimatorLayerClock clock = animator_->GetLayerClock(layer);
    if (clock.clip < 0)
        return;
    const BoundClip& bound = bound_[static_cast<std::size_t>(clock.clip)];
    const PoseClip* clip = bound.clip;
    // A changed entry, not a changed clip, starts a blend. What was shown may itself be half
    // blended, so a fade that is cut short goes on from the visible pose without a jump.
    if (state.seen && clock.entry != state.entry) {
        // A new state: blend from what this layer showed.
        state.from = state.shown;
        state.fromMask = state.shownMask;
        state.fromHeight = state.shownHeight;
        state.fromHasHeight = state.shownHasHeight;
    }
    const bool fresh = !state.seen;
    state.seen = true;
    state.entry = clock.entry;
    const float fade = clip != nullptr ? clip->fade : kDefaultFade;
    // The weight grows with the time in the state: 0.03 s into a fade of 0.12 s gives 0.25. A
    // layer seen for the first time has nothing to blend from and shows its clip in full at once.
    const float weight =
        fresh || fade <= 0.0f
            ? 1.0f
            : std::min(1.0f, static_cast<float>(clock.time / static_cast<double>(fade)));
    if (fresh) {
        std::fill(state.fromMask.begin(), state.fromMask.end(), 0);
        state.fromHasHeight = false;
    }
    const AnimationClip& graphClip =
        boundGraph_->clips[static_cast<std::size_t>(clock.clip)];
    const float phase = PhaseOf(graphClip, clip, clock.time);
    const bool loop = graphClip.loop;
    for (std::size_t j = 0; j < joints_.size(); ++j) {
        // A joint with a track blends to it from what this layer showed, or from the layers below
        // if the layer had not set it. A joint without one that the layer had set fades back to
        // the layers below. Otherwise the value from below passes through.
        const int track = bound.trackOfJoint[j];
        const bool fading = weight < 1.0f && state.fromMask[j] != 0;
        Quaternion out = pose_[j];
        if (track >= 0) {
            const Quaternion target =
                SampleRotation(clip->tracks[static_cast<std::size_t>(track)].keys, phase, loop);
            out = weight < 1.0f
                      ? Quaternion::Slerp(state.fromMask[j] != 0 ? state.from[j] : pose_[j],
                                          target, weight)
                      : target;
        } else if (fading) {
            out = Quaternion::Slerp(state.from[j], pose_[j], weight);
        }
        const bool set = track >= 0 || fading;
        // A joint that is still fading out counts as set, so that another change of state midway
        // starts from its half-faded turn.
        state.shownMask[j] = set ? 1 : 0;
        state.shown[j] = out;
        pose_[j] = out;
    }
    const bool hasHeight = clip != nullptr && !clip->height.empty();
    const bool heightFading = weight < 1.0f && state.fromHasHeight;
    float h = height;
    if (hasHeight) {
        const float target = SampleHeight(clip->height, phase, loop);
        // The height follows the same rule as the joints: from 0 towards 0.02 at weight 0.5 gives
        // 0.01.
        const float from = state.fromHasHeight ? state.fromHeight : height;
        h = weight < 1.0f ? from + (target - from) * weight : target;
    } else if (heightFading) {
        h = state.fromHeight + (height - state.fromHeight) * weight;
    }
    state.shownHasHeight = hasHeight || heightFading;
    state.shownHeight = h;
    height = h;
}

}  // namespace Platform
