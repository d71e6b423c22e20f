#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/CoverageGrid.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UIDrawList.h"

namespace Platform {

// One drawn copy of a mesh: its world pose as the top three rows of an affine
// matrix, and its colour (renderer, model part and material multiplied).
struct InstanceData {
    float world[12];
    Color color;
};

enum class BatchKind : std::uint8_t {
    Opaque,      // depth-tested and written, lit
    Shadow,      // soft blobs on the floor: blended, not lit, no depth written
    SeeThrough,  // blended, lit, drawn back to front after everything else
};

// Instances [first, first + count) of one mesh with one texture: one draw call.
struct DrawBatch {
    int mesh = 0;      // PrimitiveMeshes id
    int texture = -1;  // ProceduralTextures id, -1 for none
    float textureScale = 1.0f;
    BatchKind kind = BatchKind::Opaque;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/*
 * What a renderer draws in one frame, made by the render scene from the
 * world: the view, the light, and the batches in drawing order (opaque ones
 * grouped by mesh and texture, then the shadows, then the see-through ones
 * from far to near), the parts of the view where the sky may show, then the
 * interface over it all. Its lists keep their memory from frame to frame.
 */
struct RenderFrame {
    bool hasCamera = false;
    int width = 0, height = 0;  // pixels of the view
    Matrix4x4 view = Matrix4x4::identity;
    Matrix4x4 projection = Matrix4x4::identity;
    Matrix4x4 viewProjection = Matrix4x4::identity;
    Vector3 cameraPosition;
    // The camera's forward and right across the floor: the world curve bends
    // things by the square of their distance along `curveForward`.
    Vector3 curveForward{0, 0, 1}, curveRight{1, 0, 0};
    float curveX = 0.0f, curveY = 0.0f;
    Color background{0.19f, 0.30f, 0.47f, 1.0f};
    RenderSettings settings;

    std::vector<InstanceData> instances;
    std::vector<DrawBatch> batches;
    // Where the sky's gradient is drawn, after the opaque batches: above the
    // horizon (below it the gradient is the horizon's colour, which the view
    // is cleared to), where no opaque box certainly covers the view.
    std::vector<PixelRect> skyAreas;
    // The interface, drawn over the view in its order: the world's draw list
    // of this frame, or null when it has none.
    const std::vector<UIDrawItem>* interfaceItems = nullptr;

    std::uint32_t visibleRenderers = 0;
    std::uint32_t culledRenderers = 0;
    std::uint32_t occludedInstances = 0;  // in the view, wholly behind opaque boxes

    // Of the world; the sky is one per area.
    std::uint32_t drawCalls() const {
        return static_cast<std::uint32_t>(batches.size() + skyAreas.size());
    }
};

}  // namespace Platform
