#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/CoverageGrid.h"
#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderSettings.h"

namespace Platform {

class Camera;
class MeshRenderer;
class Renderer;
class Transform;
class UIModule;
class World;

/*
 * The renderers of one world and the frame they make. The world owns it
 * (RenderScene::Of makes it on first use); renderers join while they are
 * active and enabled.
 *
 * Each frame, in the world's render pass after LateUpdate, when a renderer that
 * draws is attached and the world has a camera:
 * 1. every joined renderer's world box is tested against the camera's view,
 *    moved as the world curve moves it ("_CurveStrengthX", "_CurveStrengthY"
 *    bend things by the square of their distance ahead, across and down);
 * 2. each visible renderer adds one instance per primitive of its shape or
 *    model to the batch of that primitive's mesh and texture; a round
 *    (cylinder, sphere, capsule) drawn small takes a coarser mesh whose
 *    outline stays within half a pixel of the finest one's;
 * 3. a renderer with `castShadow` adds a soft blob where a ray straight down
 *    from its feet meets a solid collider, fading with the height; the
 *    opaque instances that lie wholly behind the large boxes of the view
 *    (floors, walls, as the curve bends them; see CoverageGrid) are left out,
 *    and the sky is given the parts of the view above the horizon that those
 *    boxes leave open;
 * 4. opaque batches are drawn from near to far, each by its nearest
 *    instance, and the instances of each from near to far, so that the depth
 *    test turns away the hidden pixels before they are shaded; instances of
 *    see-through materials are sorted from far to near, and neighbours of one
 *    batch are drawn together.
 * The interface's draw list of the frame goes with the frame, camera or not,
 * to be drawn over it.
 *
 * A camera leaves out the renderers of layers outside its culling mask. A
 * camera with a target texture (RenderScene::RenderTargets) draws before the
 * main one, into its texture, and only in a frame whose interface shows that
 * texture; it sees the world unbent and keeps nothing in view (the sight
 * belongs to the main camera). The lists keep their memory, so a steady scene allocates nothing per frame.
 * What a renderer looks like (its material, shape, model and the material's
 * texture and see-through flag) is worked out again only when it changes.
 */
class RenderScene final : public WorldModule {
  public:
    explicit RenderScene(World& world);
    ~RenderScene() override;
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

    static RenderScene& Of(World& world);
    World& world() const { return world_; }

    RenderSettings settings;

    // What the camera keeps in view. While `subject` is set and active, a
    // renderer that comes between the camera and the subject's point
    // (`offset` above its origin), within `radius` of that line, is drawn
    // see-through, its colour's alpha times `alpha`, and so is one within
    // `near` of the camera: nothing hides the runner or fills the view. The
    // subject's own renderers, see-through ones and those on `solidLayers`
    // (a mask of layers: the floors) stay as they are. A renderer that is a
    // part of a body (MeshRenderer::body) goes see-through with the whole body,
    // from the frame after one of its parts came in the way.
    struct Sight {
        const Transform* subject = nullptr;
        Vector3 offset{0.0f, 1.0f, 0.0f};
        float radius = 0.5f;
        float near = 2.0f;
        float alpha = 0.35f;
        int solidLayers = 0;
    };
    Sight sight;

    // Null (or the null renderer) draws nothing and costs nothing.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    void Render() override;
    // The frame as `camera` sees it in a view of width x height pixels
    // (the size of its target texture, for a camera that has one).
    const RenderFrame& BuildFrame(const Camera& camera, int width, int height);
    const RenderFrame& frame() const { return frame_; }
    std::size_t rendererCount() const { return entries_.size(); }

  private:
    friend class MeshRenderer;

    struct LookPart {
        PrimitiveShape shape = PrimitiveShape::Box;
        Matrix4x4 local = Matrix4x4::identity;  // in the renderer's stretched space
        bool placed = false;                    // false: `local` is the identity
        Color color = Color::white;
        std::string texture;
        int bucket = -1;
        int longBuckets[3] = {-1, -1, -1};  // a box drawn long along x, y or z
        // Rounds pick their level of detail by their size on screen (0 is `bucket`).
        std::array<int, PrimitiveMeshes::kDetails> detailBuckets{};
        // Capsules pick their mesh by how tall they are drawn, and their detail.
        std::array<std::array<int, PrimitiveMeshes::kCapsuleRatios>, PrimitiveMeshes::kDetails>
            capsuleBuckets{};
    };
    // What renderers with one material and one shape or model draw.
    struct Look {
        MaterialPtr material;
        std::shared_ptr<const Model> model;
        PrimitiveShape shape = PrimitiveShape::Box;
        std::string modelName;
        std::vector<LookPart> parts;  // empty: a model that does not read
        Vector3 boundsCenter;
        Vector3 boundsExtents;
        int users = 0;
        // The material's values that the parts' batches were chosen with.
        bool seeThrough = false;
        std::string texture;
        float textureScale = 1.0f;
    };
    using LookKey = std::tuple<const Material*, int, std::string>;
    struct Bucket {
        int mesh = 0;
        int texture = -1;
        float textureScale = 1.0f;
        bool seeThrough = false;
        std::vector<InstanceData> instances;
        // How near each instance comes to the camera (squared), for drawing
        // the opaque ones from near to far.
        std::vector<float> nearness;
    };
    using BucketKey = std::tuple<int, int, float, bool>;
    struct Entry {
        MeshRenderer* renderer = nullptr;
        int look = -1;
        // What the look was chosen for.
        const Material* material = nullptr;
        PrimitiveShape shape = PrimitiveShape::Box;
        std::string model;
    };
    struct SeeThroughInstance {
        float distance;
        int bucket;
        InstanceData instance;
    };

    void RenderTargets();
    // Whether this frame's interface draws the texture of that name.
    bool InterfaceShows(const std::string& texture) const;

    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);
    void ChooseLook(Entry& entry);
    void ReleaseLook(int look);
    int MakeLook(const MeshRenderer& renderer);
    void ChooseBuckets(Look& look);
    int BucketOf(int mesh, int texture, float textureScale, bool seeThrough);
    int PartBucket(LookPart& part, const Matrix4x4& world);

    Matrix4x4 WorldMatrix(const Transform& transform);
    void AddRenderer(Entry& entry, const Frustum& frustum);
    void AddShadow(const MeshRenderer& renderer, Vector3 boundsCenter, Vector3 boundsExtents);
    bool InTheWay(const MeshRenderer& renderer, const Look& look, const Matrix4x4& world,
                  Vector3 center, Vector3 extents) const;
    int SeeThroughTwin(int bucket);
    bool CurvedVisible(const Frustum& frustum, Vector3 center, Vector3 extents) const;
    // The world box that holds the box (center, extents) as the curve bends it.
    void CurvedBox(Vector3 center, Vector3 extents, Vector3& moved, Vector3& grown) const;
    Vector3 Bent(Vector3 world) const;
    void Occlude();
    void AddCover(const Mesh& mesh, const int (&cuts)[3], const InstanceData& in);
    bool Hidden(const InstanceData& in, const int (&cuts)[3]) const;
    void PlaceSky();
    void Assemble();

    World& world_;
    Renderer* renderer_ = nullptr;
    UIModule* interface_ = nullptr;  // found on the first frame that has one
    RenderFrame frame_;
    std::vector<Entry> entries_;
    std::vector<Look> looks_;
    std::vector<int> freeLooks_;
    std::map<LookKey, int> lookIndex_;
    std::vector<Bucket> buckets_;
    std::map<BucketKey, int> bucketIndex_;
    std::vector<SeeThroughInstance> seeThrough_;
    std::vector<std::pair<float, std::uint32_t>> nearOrder_;  // scratch of Assemble
    float pixelsPerUnit_ = 0.0f;  // across the view, of a thing one unit away
    CoverageGrid coverage_;
    std::vector<Vector3> faceCorners_, outline_;  // scratch of AddCover
    std::vector<InstanceData> shadows_;
    std::vector<int> twins_;  // per bucket, its see-through twin; -1 until asked for
    std::vector<const Transform*> bodiesInTheWay_, bodiesSeenThrough_;
    bool sightOn_ = false;
    int cullingMask_ = ~0;  // of the camera whose frame is being built
    Vector3 sightFrom_, sightTo_;
    const Transform* lastParent_ = nullptr;
    Matrix4x4 lastParentMatrix_ = Matrix4x4::identity;
    int curveXId_;
    int curveYId_;
};

}  // namespace Platform
