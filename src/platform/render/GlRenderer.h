#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/GlInterfaceRenderer.h"
#include "platform/render/GlRenderTargets.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderStatistics.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/UIBatcher.h"

namespace Platform {

/*
 * Draws frames with OpenGL 3.3 core into the current context (the desktop
 * driver's window). Load makes every GPU object once: the shaders, the
 * textures of ProceduralTextures, one persistent instance buffer; meshes are
 * uploaded the first time a frame draws them. A frame is drawn as: a clear
 * to the sky's horizon colour, the opaque batches, the sky's gradient where
 * they left the view empty (in the frame's sky areas: above the horizon,
 * where the boxes do not certainly cover the view), the blob shadows, the
 * see-through batches;
 * each batch is one instanced draw call. The vertex stage bends the world by
 * the frame's curve values, the fragment stage lights it (hemisphere plus one
 * directional light) and fogs it by distance. Then the interface is drawn
 * over it (see UIBatcher and GlInterfaceRenderer), its texts in the fonts
 * read at load and its images from the authored sprites, "Sprites" in the
 * content folder, its raw images from the pictures that cameras drew into
 * before the frame (GlRenderTargets), in the same way as the window's frame.
 */
class GlRenderer final : public Renderer {
  public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current context. False, with the reason, when a shader does not build.
    bool Load(std::string& error);
    // Frees the GPU objects; the context must still be current.
    void Unload();
    void SetViewport(int width, int height);

    bool drawsFrames() const override { return loaded_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Draw(const RenderFrame& frame) override;
    // Into the target's picture, which the interface's raw images then show.
    void DrawToTexture(const RenderFrame& frame, const RenderTexture& target) override;

    // The measures of the fonts texts are drawn in, or null when none opened
    // (texts are then not drawn). Valid from Load to Unload.
    const TextMetrics* textMetrics() const { return fonts_.fontCount() > 0 ? &fonts_ : nullptr; }

    // Returns once the GPU has drawn everything asked of it (for measuring).
    void WaitForGpu() const;

    // The last frame drawn, read back from the back buffer.
    PixelImage ReadPixels() const;
    std::uint32_t lastDrawCalls() const { return lastDrawCalls_; }

    // Counts the GPU's work per pass in the frames drawn from now on
    // (pipeline statistics queries, read a few frames late so that the
    // rasteriser is never waited for). False, and nothing counted, where the
    // driver has no such counters.
    bool StartCounting();
    // Waits for the frames still counted, stops, and gives what was counted.
    RenderStatistics StopCounting();

  private:
    struct GpuMesh {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        int indexCount = 0;
    };
    // One variant of the scene's shaders and where its uniforms are.
    struct SceneProgram {
        unsigned id = 0;
        int viewProjection = -1, camera = -1, curveForward = -1, curveRight = -1, curve = -1,
            textureScale = -1, lightDirection = -1, lightColor = -1, ambientSky = -1,
            ambientGround = -1, fog = -1, fogColor = -1, texture = -1;
    };
    // Opaque batches have programs of their own, which carry the fog where a
    // blended one carries its alpha.
    enum Variant { Plain, Textured, Shadow, OpaquePlain, OpaqueTextured, VariantCount };
    // The queries of one frame: fragment shader invocations and primitives
    // submitted, per pass.
    struct FrameQueries {
        unsigned fragments[static_cast<int>(RenderPass::Count)] = {};
        unsigned primitives[static_cast<int>(RenderPass::Count)] = {};
        bool used[static_cast<int>(RenderPass::Count)] = {};
        bool pending = false;
        std::uint64_t pixels = 0;
    };
    static constexpr int kQueryFrames = 4;

    const GpuMesh& MeshFor(int id);
    void DrawWorld(const RenderFrame& frame);
    void DrawSky(const RenderFrame& frame);
    void SetFrameUniforms(const RenderFrame& frame);
    void BeginPass(RenderPass pass);
    void EndPass();
    void Collect(FrameQueries& queries);

    bool loaded_ = false;
    int width_ = 0, height_ = 0;
    SceneProgram scene_[VariantCount];
    unsigned skyProgram_ = 0;
    unsigned skyArray_ = 0;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;  // bytes
    std::vector<unsigned> textures_;
    std::vector<GpuMesh> meshes_;
    std::uint32_t lastDrawCalls_ = 0;
    std::uint32_t targetDrawCalls_ = 0;  // into textures, since the last frame
    int uSkyInverse_ = -1, uSkyCamera_ = -1, uSkyHorizon_ = -1, uSkyTop_ = -1;

    bool counting_ = false;
    FrameQueries queries_[kQueryFrames];
    int queryFrame_ = 0;
    FrameQueries* countedFrame_ = nullptr;  // the frame being drawn, while counting
    int activePass_ = -1;
    RenderStatistics counted_;

    FontLibrary fonts_;
    SpriteLibrary sprites_;
    UIBatcher interfaceQuads_;
    GlInterfaceRenderer interface_;
    GlRenderTargets targets_;
};

}  // namespace Platform
