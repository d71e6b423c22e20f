#include "platform/render/RenderScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/ui/UIModule.h"

namespace Platform {

namespace {

// Blobs: how far below its feet a caster still finds the floor, how high above
// the floor its blob has faded out, and how dark it is on the floor.
constexpr float kShadowReach = 30.0f;
constexpr float kShadowFade = 6.0f;
constexpr float kShadowDarkness = 0.55f;
constexpr float kShadowLift = 0.03f;  // above the floor, clear of its depth

// world = a * b for affine matrices (the bottom rows are 0 0 0 1).
void MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b, Matrix4x4& out) {
    for (int c = 0; c < 4; ++c) {
        const float b0 = b.m[c * 4], b1 = b.m[c * 4 + 1], b2 = b.m[c * 4 + 2];
        const float b3 = c == 3 ? 1.0f : 0.0f;
        for (int r = 0; r < 3; ++r)
            out.m[c * 4 + r] = a.m[r] * b0 + a.m[4 + r] * b1 + a.m[8 + r] * b2 + a.m[12 + r] * b3;
        out.m[c * 4 + 3] = b3;
    }
}

Matrix4x4 LocalMatrix(const Transform& t) {
    return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
}

// Walks up once and composes down, the same pose Transform::TransformPoint gives.
Matrix4x4 ChainMatrix(const Transform& t) {
    constexpr int kDeepest = 64;
    const Transform* chain[kDeepest];
    int depth = 0;
    for (const Transform* p = &t; p != nullptr && depth < kDeepest; p = p->parent())
        chain[depth++] = p;
    Matrix4x4 m = LocalMatrix(*chain[depth - 1]);
    for (int i = depth - 2; i >= 0; --i) {
        const Matrix4x4 local = LocalMatrix(*chain[i]);
        Matrix4x4 next = Matrix4x4::identity;
        MultiplyAffine(m, local, next);
        m = next;
    }
    return m;
}

void Stretch(Matrix4x4& m, Vector3 center, Vector3 size) {
    const Vector3 at = m.MultiplyPoint3x4(center);
    for (int r = 0; r < 3; ++r) {
        m.m[r] *= size.x;
        m.m[4 + r] *= size.y;
        m.m[8 + r] *= size.z;
    }
    m.m[12] = at.x, m.m[13] = at.y, m.m[14] = at.z;
}

void ToInstance(const Matrix4x4& m, Color color, InstanceData& out) {
    for (int r = 0; r < 3; ++r) {
        out.world[r * 4 + 0] = m.m[r];
        out.world[r * 4 + 1] = m.m[4 + r];
        out.world[r * 4 + 2] = m.m[8 + r];
        out.world[r * 4 + 3] = m.m[12 + r];
    }
    out.color = color;
}

// Whether the segment from a to b meets the box around `center` reaching
// `half` along each axis (slabs).
bool SegmentMeetsBox(Vector3 a, Vector3 b, Vector3 center, Vector3 half) {
    const float from[3] = {a.x - center.x, a.y - center.y, a.z - center.z};
    const float along[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const float reach[3] = {half.x, half.y, half.z};
    float enter = 0.0f, leave = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(along[i]) < 1e-9f) {
            if (std::fabs(from[i]) > reach[i])
                return false;
            continue;
        }
        float t0 = (-reach[i] - from[i]) / along[i];
        float t1 = (reach[i] - from[i]) / along[i];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return false;
    }
    return true;
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 ExtentsUnder(const Matrix4x4& m, Vector3 e) {
    return {std::fabs(m.m[0]) * e.x + std::fabs(m.m[4]) * e.y + std::fabs(m.m[8]) * e.z,
            std::fabs(m.m[1]) * e.x + std::fabs(m.m[5]) * e.y + std::fabs(m.m[9]) * e.z,
            std::fabs(m.m[2]) * e.x + std::fabs(m.m[6]) * e.y + std::fabs(m.m[10]) * e.z};
}

// Half the world box of a mesh one unit across, drawn by the instance.
Vector3 InstanceExtents(const InstanceData& in) {
    const float* w = in.world;
    return {0.5f * (std::fabs(w[0]) + std::fabs(w[1]) + std::fabs(w[2])),
            0.5f * (std::fabs(w[4]) + std::fabs(w[5]) + std::fabs(w[6])),
            0.5f * (std::fabs(w[8]) + std::fabs(w[9]) + std::fabs(w[10]))};
}

// The squared distance from `eye` to the middle of what `m` draws. Small
// things stand in front of the long floors and walls they stand on or by,
// whose middles lie far ahead: those come last, behind what hides them.
float Nearness(const Matrix4x4& m, Vector3 eye) {
    const float dx = m.m[12] - eye.x, dy = m.m[13] - eye.y, dz = m.m[14] - eye.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

RenderScene::RenderScene(World& world)
    : world_(world),
      curveXId_(Shader::PropertyToID("_CurveStrengthX")),
      curveYId_(Shader::PropertyToID("_CurveStrengthY")) {
    // Headless too renderers join as they switch on: room for a busy track.
    entries_.reserve(2048);
}

RenderScene::~RenderScene() {
    for (Entry& e : entries_)
        e.renderer->scene_ = nullptr;
}

RenderScene& RenderScene::Of(World& world) {
    if (auto* scene = world.FindModule<RenderScene>())
        return *scene;
    return static_cast<RenderScene&>(world.AdoptModule(std::make_unique<RenderScene>(world)));
}

// --- Joining ------------------------------------------------------------------

void RenderScene::Register(MeshRenderer& renderer) {
    if (renderer.scene_ != nullptr)
        return;
    renderer.scene_ = this;
    renderer.slot_ = static_cast<std::uint32_t>(entries_.size());
    // Its look is worked out when a frame first draws it, so that a world
    // without a drawing renderer never reads a model.
    entries_.emplace_back().renderer = &renderer;
}

void RenderScene::Unregister(MeshRenderer& renderer) {
    if (renderer.scene_ != this)
        return;
    const std::uint32_t slot = renderer.slot_;
    if (entries_[slot].look >= 0)
        ReleaseLook(entries_[slot].look);
    if (slot + 1 != entries_.size()) {
        entries_[slot] = std::move(entries_.back());
        entries_[slot].renderer->slot_ = slot;
    }
    entries_.pop_back();
    renderer.scene_ = nullptr;
}

// --- Looks and batches ----------------------------------------------------------

void RenderScene::ChooseLook(Entry& entry) {
    const MeshRenderer& r = *entry.renderer;
    const int previous = entry.look;
    entry.material = r.material().get();
    entry.shape = r.shape;
    entry.model = r.model;
    const LookKey key{entry.material, r.model.empty() ? static_cast<int>(r.shape) : -1, r.model};
    if (auto found = lookIndex_.find(key); found != lookIndex_.end()) {
        entry.look = found->second;
    } else {
        entry.look = MakeLook(r);
        lookIndex_.emplace(key, entry.look);
    }
    ++looks_[static_cast<std::size_t>(entry.look)].users;
    if (previous >= 0)
        ReleaseLook(previous);
}

void RenderScene::ReleaseLook(int index) {
    Look& look = looks_[static_cast<std::size_t>(index)];
    if (--look.users > 0)
        return;
    lookIndex_.erase(LookKey{look.material.get(),
                             look.modelName.empty() ? static_cast<int>(look.shape) : -1,
                             look.modelName});
    look = Look{};
    freeLooks_.push_back(index);
}

int RenderScene::MakeLook(const MeshRenderer& r) {
    int index;
    if (!freeLooks_.empty()) {
        index = freeLooks_.back();
        freeLooks_.pop_back();
    } else {
        index = static_cast<int>(looks_.size());
        looks_.emplace_back();
    }
    Look& look = looks_[static_cast<std::size_t>(index)];
    look.material = r.material();
    look.shape = r.shape;
    look.modelName = r.model;
    if (r.model.empty()) {
        LookPart part;
        part.shape = r.shape;
        look.parts.push_back(part);
        look.boundsExtents = {0.5f, 0.5f, 0.5f};
    } else if ((look.model = ModelLibrary::Find(r.model))) {
        for (const ModelPart& p : look.model->parts) {
            LookPart part;
            part.shape = p.shape;
            part.local = Matrix4x4::TRS(p.position, p.rotation, p.size);
            part.placed = true;
            part.color = p.color;
            part.texture = p.texture;
            look.parts.push_back(part);
        }
        look.boundsCenter = look.model->bounds.center;
        look.boundsExtents = look.model->bounds.extents;
    }
    ChooseBuckets(look);
    return index;
}

void RenderScene::ChooseBuckets(Look& look) {
    const Material& material = *look.material;
    look.seeThrough = material.seeThrough;
    look.texture = material.texture;
    look.textureScale = material.textureScale;
    const int materialTexture = ProceduralTextures::IdOf(material.texture);
    if (materialTexture < 0 && !material.texture.empty())
        Log::Warning("Material ", material.name, ": no texture is made by the name \"",
                     material.texture, "\"");
    for (LookPart& part : look.parts) {
        const int texture =
            part.texture.empty() ? materialTexture : ProceduralTextures::IdOf(part.texture);
        const float scale = material.textureScale > 0.0f ? material.textureScale : 1.0f;
        if (part.shape == PrimitiveShape::Capsule) {
            for (int d = 0; d < PrimitiveMeshes::kDetails; ++d) {
                for (int i = 0; i < PrimitiveMeshes::kCapsuleRatios; ++i) {
                    const float ratio = 1.0f + static_cast<float>(i) / 4.0f;
                    part.capsuleBuckets[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)] =
                        BucketOf(PrimitiveMeshes::IdOf(PrimitiveShape::Capsule, ratio, d), texture,
                                 scale, look.seeThrough);
                }
            }
        } else {
            part.bucket =
                BucketOf(PrimitiveMeshes::IdOf(part.shape), texture, scale, look.seeThrough);
            if (part.shape == PrimitiveShape::Sphere || part.shape == PrimitiveShape::Cylinder) {
                for (int d = 0; d < PrimitiveMeshes::kDetails; ++d)
                    part.detailBuckets[static_cast<std::size_t>(d)] = BucketOf(
                        PrimitiveMeshes::IdOf(part.shape, 2.0f, d), texture, scale, look.seeThrough);
            }
            if (part.shape == PrimitiveShape::Box) {
                for (int axis = 0; axis < 3; ++axis)
                    part.longBuckets[axis] =
                        BucketOf(PrimitiveMeshes::LongBoxId(axis), texture, scale, look.seeThrough);
            }
        }
    }
}

int RenderScene::BucketOf(int mesh, int texture, float textureScale, bool seeThrough) {
    const BucketKey key{mesh, texture, textureScale, seeThrough};
    if (auto found = bucketIndex_.find(key); found != bucketIndex_.end())
        return found->second;
    const int index = static_cast<int>(buckets_.size());
    Bucket& bucket = buckets_.emplace_back();
    bucket.mesh = mesh;
    bucket.texture = texture;
    bucket.textureScale = textureScale;
    bucket.seeThrough = seeThrough;
    bucketIndex_.emplace(key, index);
    return index;
}

int RenderScene::PartBucket(LookPart& part, const Matrix4x4& world) {
    if (part.shape == PrimitiveShape::Quad)
        return part.bucket;
    auto length = [&](int c) {
        return Vector3(world.m[c * 4], world.m[c * 4 + 1], world.m[c * 4 + 2]).magnitude();
    };
    const float sides[3] = {length(0), length(1), length(2)};
    if (part.shape == PrimitiveShape::Box) {
        const int longest = static_cast<int>(std::max_element(sides, sides + 3) - sides);
        return sides[longest] > PrimitiveMeshes::kLongBox ? part.longBuckets[longest] : part.bucket;
    }
    // A round's width on screen, seen from the nearest its middle can be.
    const float width = std::max(sides[0], sides[2]);
    const float across = part.shape == PrimitiveShape::Sphere ? std::max(width, sides[1]) : width;
    const Vector3 middle{world.m[12], world.m[13], world.m[14]};
    const float distance =
        std::max((middle - frame_.cameraPosition).magnitude() - 0.5f * across, 1e-3f);
    const auto detail = static_cast<std::size_t>(
        PrimitiveMeshes::DetailFor(across * pixelsPerUnit_ / distance));
    if (part.shape != PrimitiveShape::Capsule)
        return part.detailBuckets[detail];
    const float ratio = width > 0.0f ? sides[1] / width : 1.0f;
    const int id = PrimitiveMeshes::IdOf(PrimitiveShape::Capsule, ratio) -
                   PrimitiveMeshes::IdOf(PrimitiveShape::Capsule, 1.0f);
    return part.capsuleBuckets[detail][static_cast<std::size_t>(id)];
}

// --- The frame ------------------------------------------------------------------

void RenderScene::Render() {
    if (renderer_ == nullptr || !renderer_->drawsFrames())
        return;
    if (interface_ == nullptr)
        interface_ = world_.FindModule<UIModule>();
    RenderTargets();
    if (const Camera* camera = Camera::MainOf(world_)) {
        BuildFrame(*camera, renderer_->width(), renderer_->height());
    } else {
        frame_.hasCamera = false;
        frame_.width = renderer_->width();
        frame_.height = renderer_->height();
        frame_.instances.clear();
        frame_.batches.clear();
        frame_.skyAreas.clear();
    }
    frame_.interfaceItems = interface_ != nullptr ? &interface_->drawItems() : nullptr;
    renderer_->Draw(frame_);
}

const RenderFrame& RenderScene::BuildFrame(const Camera& camera, int width, int height) {
    RenderFrame& f = frame_;
    const Transform& eye = *camera.transform();
    f.hasCamera = true;
    f.width = width;
    f.height = height;
    f.cameraPosition = eye.position();
    f.view = camera.worldToCameraMatrix();
    const float aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
    f.projection = Matrix4x4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane,
                                          camera.farClipPlane);
    f.viewProjection = f.projection * f.view;
    pixelsPerUnit_ = f.projection.m[5] * 0.5f * static_cast<float>(height);
    Vector3 ahead = eye.forward();
    ahead.y = 0.0f;
    f.curveForward = ahead.sqrMagnitude() > 1e-8f ? ahead.normalized() : Vector3::forward;
    f.curveRight = Vector3::Cross(Vector3::up, f.curveForward);
    // The world curve and the sight are the main view's; a texture's camera
    // sees the world as it stands.
    const bool mainView = camera.targetTexture == nullptr;
    f.curveX = mainView ? Shader::GetGlobalFloat(curveXId_) : 0.0f;
    f.curveY = mainView ? Shader::GetGlobalFloat(curveYId_) : 0.0f;
    cullingMask_ = camera.cullingMask;
    f.background = camera.backgroundColor;
    f.settings = settings;
    f.visibleRenderers = 0;
    f.culledRenderers = 0;

    // A material changed in place since its looks were made.
    for (Look& look : looks_) {
        if (look.material != nullptr && (look.seeThrough != look.material->seeThrough ||
                                         look.textureScale != look.material->textureScale ||
                                         look.texture != look.material->texture))
            ChooseBuckets(look);
    }
    for (Bucket& bucket : buckets_) {
        bucket.instances.clear();
        bucket.nearness.clear();
    }
    seeThrough_.clear();
    shadows_.clear();

    // A body one of whose parts was in the way last frame goes see-through whole.
    if (mainView) {
        std::swap(bodiesInTheWay_, bodiesSeenThrough_);
        bodiesInTheWay_.clear();
    }
    sightOn_ = mainView && sight.subject != nullptr &&
               sight.subject->gameObject()->activeInHierarchy();
    if (sightOn_) {
        sightFrom_ = f.cameraPosition;
        sightTo_ = sight.subject->position() + sight.offset;
    }

    const Frustum frustum =
        Frustum::FromViewProjection(camera.cullingMatrix().value_or(f.viewProjection));
    lastParent_ = nullptr;
    for (Entry& entry : entries_)
        AddRenderer(entry, frustum);
    Occlude();
    Assemble();
    PlaceSky();
    return f;
}

void RenderScene::AddRenderer(Entry& entry, const Frustum& frustum) {
    const MeshRenderer& r = *entry.renderer;
    if (!LayerMask(cullingMask_).Contains(r.gameObject()->layer()))
        return;
    if (entry.look < 0 || r.material().get() != entry.material || r.shape != entry.shape ||
        r.model != entry.model)
        ChooseLook(entry);
    Look& look = looks_[static_cast<std::size_t>(entry.look)];
    if (look.parts.empty())
        return;

    Matrix4x4 world = WorldMatrix(*r.transform());
    Stretch(world, r.center, r.size);
    const Vector3 center = world.MultiplyPoint3x4(look.boundsCenter);
    const Vector3 extents = ExtentsUnder(world, look.boundsExtents);
    if (r.castShadow)
        AddShadow(r, center, extents);
    if (!CurvedVisible(frustum, center, extents)) {
        ++frame_.culledRenderers;
        return;
    }
    ++frame_.visibleRenderers;

    bool inTheWay = sightOn_ && !look.seeThrough && InTheWay(r, look, world, center, extents);
    if (r.body != nullptr && sightOn_ && !look.seeThrough) {
        if (inTheWay &&
            std::find(bodiesInTheWay_.begin(), bodiesInTheWay_.end(), r.body) ==
                bodiesInTheWay_.end())
            bodiesInTheWay_.push_back(r.body);
        inTheWay = inTheWay || std::find(bodiesSeenThrough_.begin(), bodiesSeenThrough_.end(),
                                         r.body) != bodiesSeenThrough_.end();
    }
    const Color tint = r.color * look.material->color;
    InstanceData instance;
    for (LookPart& part : look.parts) {
        Matrix4x4 placed = Matrix4x4::identity;
        const Matrix4x4* m = &world;
        if (part.placed) {
            MultiplyAffine(world, part.local, placed);
            m = &placed;
        }
        int bucket = PartBucket(part, *m);
        ToInstance(*m, tint * part.color, instance);
        if (inTheWay) {
            bucket = SeeThroughTwin(bucket);
            instance.color.a *= sight.alpha;
        }
        if (look.seeThrough || inTheWay) {
            const Vector3 at{m->m[12], m->m[13], m->m[14]};
            seeThrough_.push_back({(at - frame_.cameraPosition).sqrMagnitude(), bucket, instance});
        } else {
            Bucket& b = buckets_[static_cast<std::size_t>(bucket)];
            b.instances.push_back(instance);
            b.nearness.push_back(Nearness(*m, frame_.cameraPosition));
        }
    }
}

// Against the world-aligned box first, then the renderer's own (a ramp's
// world box holds the air above it): the sight line thickened by the radius,
// and the camera's distance to the box.
bool RenderScene::InTheWay(const MeshRenderer& r, const Look& look, const Matrix4x4& world,
                           Vector3 center, Vector3 extents) const {
    const float radius = sight.radius;
    const Vector3 gap = Vector3::Max(Vector3::zero, Abs(sightFrom_ - center) - extents);
    const bool mayBeNear = gap.sqrMagnitude() < sight.near * sight.near;
    if (!mayBeNear &&
        !SegmentMeetsBox(sightFrom_, sightTo_, center, extents + Vector3(radius, radius, radius)))
        return false;
    if ((sight.solidLayers & (1 << r.gameObject()->layer())) != 0)
        return false;
    float from[3], to[3], half[3], grow[3], scale[3];
    const float boxCenter[3] = {look.boundsCenter.x, look.boundsCenter.y, look.boundsCenter.z};
    const float boxReach[3] = {look.boundsExtents.x, look.boundsExtents.y, look.boundsExtents.z};
    const Vector3 origin{world.m[12], world.m[13], world.m[14]};
    for (int c = 0; c < 3; ++c) {
        const Vector3 axis{world.m[c * 4], world.m[c * 4 + 1], world.m[c * 4 + 2]};
        const float square = axis.sqrMagnitude();
        if (square < 1e-12f)
            return false;
        scale[c] = std::sqrt(square);
        from[c] = Vector3::Dot(axis, sightFrom_ - origin) / square - boxCenter[c];
        to[c] = Vector3::Dot(axis, sightTo_ - origin) / square - boxCenter[c];
        half[c] = boxReach[c];
        grow[c] = boxReach[c] + radius / scale[c];
    }
    float near = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float out = std::max(0.0f, std::fabs(from[c]) - half[c]) * scale[c];
        near += out * out;
    }
    const bool inTheWay =
        near < sight.near * sight.near ||
        SegmentMeetsBox({from[0], from[1], from[2]}, {to[0], to[1], to[2]}, Vector3::zero,
                        {grow[0], grow[1], grow[2]});
    if (!inTheWay)
        return false;
    const Transform* t = r.transform();
    return t != sight.subject && !t->IsChildOf(sight.subject);
}

int RenderScene::SeeThroughTwin(int bucket) {
    const auto index = static_cast<std::size_t>(bucket);
    if (twins_.size() <= index)
        twins_.resize(buckets_.size(), -1);
    if (twins_[index] < 0) {
        const Bucket b = buckets_[index];
        const int twin = BucketOf(b.mesh, b.texture, b.textureScale, true);
        if (twins_.size() < buckets_.size())
            twins_.resize(buckets_.size(), -1);
        twins_[index] = twin;
    }
    return twins_[index];
}

// Renderers of one piece sit side by side in the list, so the last parent's
// pose is kept for the next renderer (for this frame only).
Matrix4x4 RenderScene::WorldMatrix(const Transform& t) {
    const Transform* parent = t.parent();
    if (parent == nullptr)
        return LocalMatrix(t);
    if (parent != lastParent_) {
        lastParent_ = parent;
        lastParentMatrix_ = ChainMatrix(*parent);
    }
    Matrix4x4 m = Matrix4x4::identity;
    MultiplyAffine(lastParentMatrix_, LocalMatrix(t), m);
    return m;
}

void RenderScene::AddShadow(const MeshRenderer& r, Vector3 center, Vector3 extents) {
    constexpr float kAboveFeet = 0.05f;
    const Vector3 origin{center.x, center.y - extents.y + kAboveFeet, center.z};
    RaycastHit hit;
    if (!Physics::SceneOf(world_).Raycast(origin, Vector3::down, kShadowReach,
                                          Physics::DefaultRaycastLayers, false, &hit))
        return;
    const float height = std::max(0.0f, hit.distance - kAboveFeet);
    if (height >= kShadowFade)
        return;
    (void)r;
    // Wider and fainter the higher the caster is.
    const float across = std::max(extents.x, extents.z) * 2.2f * (1.0f + height * 0.12f);
    const float fade = 1.0f - height / kShadowFade;
    Matrix4x4 m = Matrix4x4::identity;
    // The quad faces -z; lay it on the floor facing up.
    m.m[0] = across, m.m[1] = 0, m.m[2] = 0;
    m.m[4] = 0, m.m[5] = 0, m.m[6] = across;
    m.m[8] = 0, m.m[9] = -1, m.m[10] = 0;
    m.m[12] = hit.point.x, m.m[13] = hit.point.y + kShadowLift, m.m[14] = hit.point.z;
    InstanceData instance;
    ToInstance(m, Color(0, 0, 0, kShadowDarkness * fade), instance);
    shadows_.push_back(instance);
}

// The world curve moves things by the square of their distance ahead; the box
// is moved by the bend at its middle and grown by how much the bend changes
// from its near face to its far one.
bool RenderScene::CurvedVisible(const Frustum& frustum, Vector3 center, Vector3 extents) const {
    Vector3 moved, grown;
    CurvedBox(center, extents, moved, grown);
    return frustum.Intersects(moved, grown);
}

void RenderScene::CurvedBox(Vector3 center, Vector3 extents, Vector3& moved,
                            Vector3& grown) const {
    const RenderFrame& f = frame_;
    if (f.curveX == 0.0f && f.curveY == 0.0f) {
        moved = center;
        grown = extents;
        return;
    }
    const float d = Vector3::Dot(center - f.cameraPosition, f.curveForward);
    const float depth =
        extents.x * std::fabs(f.curveForward.x) + extents.z * std::fabs(f.curveForward.z);
    const float bend = d * d;
    const float spread = 2.0f * std::fabs(d) * depth + depth * depth;
    const Vector3 across = f.curveRight * f.curveX;
    moved = center + across * bend + Vector3(0, -f.curveY * bend, 0);
    grown = extents + Vector3(std::fabs(across.x) * spread, std::fabs(f.curveY) * spread,
                              std::fabs(across.z) * spread);
}

// Where the vertex stage puts a world point: bent by the square of its
// distance ahead of the camera.
Vector3 RenderScene::Bent(Vector3 world) const {
    const RenderFrame& f = frame_;
    const float ahead = Vector3::Dot(world - f.cameraPosition, f.curveForward);
    const float bend = ahead * ahead;
    return world + f.curveRight * (bend * f.curveX) - Vector3(0, bend * f.curveY, 0);
}

// The opaque boxes large on screen cover the cells they fill; any opaque
// instance wholly behind covered cells is left out of the frame. An instance
// left out covers nothing more than the boxes that hide it.
void RenderScene::Occlude() {
    RenderFrame& f = frame_;
    f.occludedInstances = 0;
    coverage_.Begin(f.viewProjection, f.width, f.height);
    constexpr float kLarge = 2.0f * CoverageGrid::kCell;  // pixels across, at least
    for (const Bucket& bucket : buckets_) {
        int cuts[3];
        if (bucket.instances.empty() || !PrimitiveMeshes::BoxCuts(bucket.mesh, cuts))
            continue;
        const Mesh& mesh = PrimitiveMeshes::ById(bucket.mesh);
        for (const InstanceData& in : bucket.instances) {
            const float* w = in.world;
            const Vector3 extents = InstanceExtents(in);
            const float reach = 2.0f * std::max({extents.x, extents.y, extents.z});
            const float distance =
                std::max((Vector3(w[3], w[7], w[11]) - f.cameraPosition).magnitude(), 1e-3f);
            if (reach * pixelsPerUnit_ / distance >= kLarge)
                AddCover(mesh, cuts, in);
        }
    }
    for (Bucket& bucket : buckets_) {
        int cuts[3] = {1, 1, 1};
        PrimitiveMeshes::BoxCuts(bucket.mesh, cuts);
        for (std::size_t i = 0; i < bucket.instances.size();) {
            if (!Hidden(bucket.instances[i], cuts)) {
                ++i;
                continue;
            }
            bucket.instances[i] = bucket.instances.back();
            bucket.instances.pop_back();
            bucket.nearness[i] = bucket.nearness.back();
            bucket.nearness.pop_back();
            ++f.occludedInstances;
        }
    }
}

// Whether the instance lies wholly behind covered cells. A long box is looked
// at piece by piece along its cuts, each bent about its own middle: bent as a
// whole, its box would grow far beyond what is drawn.
bool RenderScene::Hidden(const InstanceData& in, const int (&cuts)[3]) const {
    const float* w = in.world;
    int pieces = 1, along = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (cuts[axis] > pieces)
            pieces = cuts[axis], along = axis;
    }
    for (int k = 0; k < pieces; ++k) {
        Vector3 local{0, 0, 0}, half{0.5f, 0.5f, 0.5f};
        local[along] = -0.5f + (static_cast<float>(k) + 0.5f) / static_cast<float>(pieces);
        half[along] = 0.5f / static_cast<float>(pieces);
        const Vector3 center{w[0] * local.x + w[1] * local.y + w[2] * local.z + w[3],
                             w[4] * local.x + w[5] * local.y + w[6] * local.z + w[7],
                             w[8] * local.x + w[9] * local.y + w[10] * local.z + w[11]};
        const Vector3 extents{
            std::fabs(w[0]) * half.x + std::fabs(w[1]) * half.y + std::fabs(w[2]) * half.z,
            std::fabs(w[4]) * half.x + std::fabs(w[5]) * half.y + std::fabs(w[6]) * half.z,
            std::fabs(w[8]) * half.x + std::fabs(w[9]) * half.y + std::fabs(w[10]) * half.z};
        Vector3 moved, grown;
        CurvedBox(center, extents, moved, grown);
        if (!coverage_.Hides(moved, grown))
            return false;
    }
    return true;
}

// The faces of a box as the opaque pass draws them. A face is a row of
// pieces (one, or the cuts along a long box), two triangles each; every run
// of pieces whose triangles are all drawn covers what lies inside its outline
// (a piece cut by the near or the far plane, or turned away by the bend, ends
// a run).
void RenderScene::AddCover(const Mesh& mesh, const int (&cuts)[3], const InstanceData& in) {
    const float* w = in.world;
    auto drawn = [&](Vector3 p) {
        return Bent({w[0] * p.x + w[1] * p.y + w[2] * p.z + w[3],
                     w[4] * p.x + w[5] * p.y + w[6] * p.z + w[7],
                     w[8] * p.x + w[9] * p.y + w[10] * p.z + w[11]});
    };
    std::size_t vertex = 0, index = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int cu = cuts[(axis + 1) % 3], cv = cuts[(axis + 2) % 3];
        for (int side = 0; side < 2; ++side) {
            const std::size_t vertices = static_cast<std::size_t>((cu + 1) * (cv + 1));
            const std::size_t indices = static_cast<std::size_t>(6 * cu * cv);
            if (vertex + vertices > mesh.vertices.size() || index + indices > mesh.indices.size())
                return;
            faceCorners_.clear();
            for (std::size_t v = 0; v < vertices; ++v)
                faceCorners_.push_back(drawn(mesh.vertices[vertex + v].position));
            // The grid is one piece wide: its pieces run along u or along v.
            const bool alongU = cv == 1;
            const int pieces = alongU ? cu : cv;
            auto at = [&](int i, int j) {
                return faceCorners_[static_cast<std::size_t>(j * (cu + 1) + i)];
            };
            // Rail r (0 or 1) at step k of the run's direction.
            auto rail = [&](int r, int k) { return alongU ? at(k, r) : at(r, k); };
            auto pieceDrawn = [&](int k) {
                const std::size_t t = index + static_cast<std::size_t>(6 * k);
                for (std::size_t n = t; n < t + 6; n += 3) {
                    if (!coverage_.Drawn(faceCorners_[mesh.indices[n] - vertex],
                                         faceCorners_[mesh.indices[n + 1] - vertex],
                                         faceCorners_[mesh.indices[n + 2] - vertex]))
                        return false;
                }
                return true;
            };
            if (cu == 1 || cv == 1) {
                for (int first = 0; first < pieces;) {
                    if (!pieceDrawn(first)) {
                        ++first;
                        continue;
                    }
                    int last = first;
                    while (last + 1 < pieces && pieceDrawn(last + 1))
                        ++last;
                    // Up one rail and back down the other.
                    outline_.clear();
                    for (int k = first; k <= last + 1; ++k)
                        outline_.push_back(rail(0, k));
                    for (int k = last + 1; k >= first; --k)
                        outline_.push_back(rail(1, k));
                    coverage_.AddFace(outline_.data(), static_cast<int>(outline_.size()));
                    first = last + 1;
                }
            }
            vertex += vertices;
            index += indices;
        }
    }
}

// The sky's gradient above the horizon: below it the view keeps the horizon
// colour it is cleared to. The rows whose rays climb, bounded from the view
// turned but not moved, and of them the cells the opaque boxes leave open.
void RenderScene::PlaceSky() {
    RenderFrame& f = frame_;
    f.skyAreas.clear();
    Matrix4x4 turned = f.view;
    turned.m[12] = turned.m[13] = turned.m[14] = 0.0f;
    const Matrix4x4 inverse = (f.projection * turned).inverse();
    // How far the ray of the point (px, py) of the view (each from -1 to 1)
    // climbs, over the far plane's w: it changes sign along a straight line.
    auto up = [&](float px, float py) {
        const float ny = inverse.m[1] * px + inverse.m[5] * py + inverse.m[9] + inverse.m[13];
        const float nw = inverse.m[3] * px + inverse.m[7] * py + inverse.m[11] + inverse.m[15];
        return nw != 0.0f ? ny / nw : 0.0f;
    };
    // The corners of the view and where its edges cross the horizon.
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    float xMin = 2, xMax = -2, yMin = 2, yMax = -2;
    auto take = [&](float px, float py) {
        xMin = std::min(xMin, px), xMax = std::max(xMax, px);
        yMin = std::min(yMin, py), yMax = std::max(yMax, py);
    };
    for (int i = 0; i < 4; ++i) {
        const float* p = corners[i];
        const float* q = corners[(i + 1) % 4];
        const float hp = up(p[0], p[1]), hq = up(q[0], q[1]);
        if (hp > 0.0f)
            take(p[0], p[1]);
        if ((hp > 0.0f) != (hq > 0.0f)) {
            const float t = hp / (hp - hq);
            take(p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t);
        }
    }
    if (xMin > xMax)
        return;
    // Two pixels to spare, past which the gradient has long been the horizon's.
    constexpr int kSpare = 2;
    const auto pixel = [](float ndc, int size) { return (ndc + 1.0f) * 0.5f * size; };
    PixelRect above;
    above.x = std::max(0, static_cast<int>(std::floor(pixel(xMin, f.width))) - kSpare);
    above.y = std::max(0, static_cast<int>(std::floor(pixel(yMin, f.height))) - kSpare);
    above.width = std::min(f.width, static_cast<int>(std::ceil(pixel(xMax, f.width))) + kSpare) -
                  above.x;
    above.height =
        std::min(f.height, static_cast<int>(std::ceil(pixel(yMax, f.height))) + kSpare) - above.y;
    coverage_.OpenAreas(above, f.skyAreas);
}

void RenderScene::Assemble() {
    RenderFrame& f = frame_;
    f.instances.clear();
    f.batches.clear();
    auto open = [&](const Bucket& bucket, BatchKind kind) {
        DrawBatch batch;
        batch.mesh = bucket.mesh;
        batch.texture = bucket.texture;
        batch.textureScale = bucket.textureScale;
        batch.kind = kind;
        batch.first = static_cast<std::uint32_t>(f.instances.size());
        f.batches.push_back(batch);
    };
    // The opaque batches by their nearest instance, each from near to far.
    nearOrder_.clear();
    for (std::size_t b = 0; b < buckets_.size(); ++b) {
        const Bucket& bucket = buckets_[b];
        if (!bucket.nearness.empty())
            nearOrder_.emplace_back(*std::min_element(bucket.nearness.begin(), bucket.nearness.end()),
                                    static_cast<std::uint32_t>(b));
    }
    std::sort(nearOrder_.begin(), nearOrder_.end());
    const std::size_t batchOrder = nearOrder_.size();
    for (std::size_t o = 0; o < batchOrder; ++o) {
        const Bucket& bucket = buckets_[nearOrder_[o].second];
        open(bucket, BatchKind::Opaque);
        // Its instances' order after the batches' in the same scratch list.
        for (std::size_t i = 0; i < bucket.nearness.size(); ++i)
            nearOrder_.emplace_back(bucket.nearness[i], static_cast<std::uint32_t>(i));
        std::sort(nearOrder_.begin() + static_cast<std::ptrdiff_t>(batchOrder), nearOrder_.end());
        for (std::size_t i = batchOrder; i < nearOrder_.size(); ++i)
            f.instances.push_back(bucket.instances[nearOrder_[i].second]);
        nearOrder_.resize(batchOrder);
        f.batches.back().count = static_cast<std::uint32_t>(bucket.instances.size());
    }
    if (!shadows_.empty()) {
        DrawBatch batch;
        batch.mesh = PrimitiveMeshes::IdOf(PrimitiveShape::Quad);
        batch.texture = ProceduralTextures::BlobShadow;
        batch.kind = BatchKind::Shadow;
        batch.first = static_cast<std::uint32_t>(f.instances.size());
        batch.count = static_cast<std::uint32_t>(shadows_.size());
        f.batches.push_back(batch);
        f.instances.insert(f.instances.end(), shadows_.begin(), shadows_.end());
    }
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const SeeThroughInstance& a, const SeeThroughInstance& b) {
                  return a.distance > b.distance;
              });
    int current = -1;
    for (const SeeThroughInstance& s : seeThrough_) {
        if (s.bucket != current) {
            open(buckets_[static_cast<std::size_t>(s.bucket)], BatchKind::SeeThrough);
            current = s.bucket;
        }
        f.instances.push_back(s.instance);
        ++f.batches.back().count;
    }
}

}  // namespace Platform
