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

}  // namespace

RenderScene::RenderScene(World& world)
    : world_(world),
      curveXId_(Shader::PropertyToID("_CurveStrengthX")),
      curveYId_(Shader::PropertyToID("_CurveStrengthY")) {}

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
            for (int i = 0; i < PrimitiveMeshes::kCapsuleRatios; ++i) {
                const float ratio = 1.0f + static_cast<float>(i) / 4.0f;
                part.capsuleBuckets[static_cast<std::size_t>(i)] =
                    BucketOf(PrimitiveMeshes::IdOf(PrimitiveShape::Capsule, ratio), texture, scale,
                             look.seeThrough);
            }
        } else {
            part.bucket =
                BucketOf(PrimitiveMeshes::IdOf(part.shape), texture, scale, look.seeThrough);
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
    if (part.shape != PrimitiveShape::Capsule && part.shape != PrimitiveShape::Box)
        return part.bucket;
    auto length = [&](int c) {
        return Vector3(world.m[c * 4], world.m[c * 4 + 1], world.m[c * 4 + 2]).magnitude();
    };
    if (part.shape == PrimitiveShape::Box) {
        const float sides[3] = {length(0), length(1), length(2)};
        const int longest = static_cast<int>(std::max_element(sides, sides + 3) - sides);
        return sides[longest] > PrimitiveMeshes::kLongBox ? part.longBuckets[longest] : part.bucket;
    }
    const float width = std::max(length(0), length(2));
    const float ratio = width > 0.0f ? length(1) / width : 1.0f;
    const int id = PrimitiveMeshes::IdOf(PrimitiveShape::Capsule, ratio) -
                   PrimitiveMeshes::IdOf(PrimitiveShape::Capsule, 1.0f);
    return part.capsuleBuckets[static_cast<std::size_t>(id)];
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
    for (Bucket& bucket : buckets_)
        bucket.instances.clear();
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
    Assemble();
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
            buckets_[static_cast<std::size_t>(bucket)].instances.push_back(instance);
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
    const RenderFrame& f = frame_;
    if (f.curveX == 0.0f && f.curveY == 0.0f)
        return frustum.Intersects(center, extents);
    const float d = Vector3::Dot(center - f.cameraPosition, f.curveForward);
    const float depth =
        extents.x * std::fabs(f.curveForward.x) + extents.z * std::fabs(f.curveForward.z);
    const float bend = d * d;
    const float spread = 2.0f * std::fabs(d) * depth + depth * depth;
    const Vector3 across = f.curveRight * f.curveX;
    const Vector3 moved = center + across * bend + Vector3(0, -f.curveY * bend, 0);
    const Vector3 grown =
        extents + Vector3(std::fabs(across.x) * spread, std::fabs(f.curveY) * spread,
                          std::fabs(across.z) * spread);
    return frustum.Intersects(moved, grown);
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
    for (const Bucket& bucket : buckets_) {
        if (bucket.instances.empty())
            continue;
        open(bucket, BatchKind::Opaque);
        f.instances.insert(f.instances.end(), bucket.instances.begin(), bucket.instances.end());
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
