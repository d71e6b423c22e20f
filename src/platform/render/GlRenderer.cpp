/*
 * Draws a prepared frame with OpenGL: opaque batches of instanced meshes, the sky in the pixels
 * they leave, then blended batches, and last the interface over the window. Load must succeed
 * before anything is drawn. Draw and DrawToTexture both run DrawWorld, which uploads the frame's
 * instances to one shared buffer and gets its meshes through MeshFor, uploaded on first use. The
 * draw calls of a texture view are added to the count of the next Draw. While counting is on, Draw
 * puts GPU queries around its passes and reads their results some frames later.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "platform/assets/Resources.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/render/RenderFrame.h"

namespace Platform {

namespace {

// The scene's shaders, in variants (plain, TEXTURED, SHADOW; OPAQUE with or
// without TEXTURED) made by prefixing defines. The light and the fog are
// worked out per vertex: the surfaces are flat boxes or finely cut rounds, so
// it looks the same as per pixel and leaves the software rasteriser a texture
// look-up and a mix. The colour is the instance's, the same at every corner,
// so it is lit here too: each input a pixel takes costs the rasteriser work.
constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aRow0;
layout(location = 3) in vec4 aRow1;
layout(location = 4) in vec4 aRow2;
layout(location = 5) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uCurveForward;
uniform vec3 uCurveRight;
uniform vec2 uCurve;
uniform float uTextureScale;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec2 uFog;
out vec4 vShade;
#ifndef OPAQUE
out float vFog;
#endif
out vec2 vUv;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));
    vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x);
    vec3 c1 = vec3(aRow0.y, aRow1.y, aRow2.y);
    vec3 c2 = vec3(aRow0.z, aRow1.z, aRow2.z);
    vec3 scale2 = max(vec3(dot(c0, c0), dot(c1, c1), dot(c2, c2)), vec3(1e-12));
#ifdef TEXTURED
    // Laid on the face the normal points out of, in the surface's own
    // stretched units, so that a texture keeps its size on any box.
    vec3 surface = aPosition * sqrt(scale2);
    vec3 a = abs(aNormal);
    vec2 uv = (a.y >= a.x && a.y >= a.z) ? surface.xz : (a.x >= a.z) ? surface.zy : surface.xy;
    uv = uv / uTextureScale + 0.5;
    vUv = vec2(uv.x, 1.0 - uv.y);
#elif defined(SHADOW)
    // The blob covers its quad once, whatever its size.
    vUv = aPosition.xy + 0.5;
#else
    vUv = vec2(0.0);
#endif
    // The inverse transpose of a rotation times a scale.
    vec3 n = aNormal / scale2;
    vec3 normal = normalize(n.x * c0 + n.y * c1 + n.z * c2);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColor * max(dot(normal, -uLightDirection), 0.0);
    float fog = clamp((distance(world, uCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
#ifdef OPAQUE
    // An opaque surface writes no alpha of its own: the fog takes its place.
    vShade = vec4(aColor.rgb * light, fog);
#else
    vShade = vec4(aColor.rgb * light, aColor.a);
    vFog = fog;
#endif
    float ahead = dot(world - uCamera, uCurveForward);
    float bend = ahead * ahead;
    world += uCurveRight * (bend * uCurve.x) - vec3(0.0, bend * uCurve.y, 0.0);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// With OPAQUE the fog share travels in vShade.a and the output alpha is 1; otherwise vShade.a is
// the opacity and the fog comes in vFog. A shadow is not mixed towards the fog colour but thinned
// by the fog: instance alpha 0.5, texture alpha 0.8 and fog 0.25 give black at 0.5 * 0.8 * 0.75 =
// 0.3. The inputs must keep the same conditions as the outputs of kSceneVertex.
constexpr const char* kSceneFragment = R"(
in vec4 vShade;
#ifndef OPAQUE
in float vFog;
#endif
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
#ifdef OPAQUE
    vec3 shade = vShade.rgb;
#ifdef TEXTURED
    shade *= texture(uTexture, vUv).rgb;
#endif
    fragColor = vec4(mix(shade, uFogColor, vShade.a), 1.0);
#else
    vec4 shade = vShade;
#if defined(TEXTURED) || defined(SHADOW)
    shade *= texture(uTexture, vUv);
#endif
#ifdef SHADOW
    fragColor = vec4(0.0, 0.0, 0.0, shade.a * (1.0 - vFog));
#else
    fragColor = vec4(mix(shade.rgb, uFogColor, vFog), shade.a);
#endif
#endif
}
)";

// One triangle over the whole view at the far plane, drawn after the opaque
// batches so that only the pixels they left are shaded.
constexpr const char* kSkyVertex = R"(
uniform mat4 uInverse;
uniform vec3 uCamera;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverse * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uCamera;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The blend follows the height of the ray's unit direction and is full at 0.7, about 44 degrees
// up. The square root makes the colour change fastest near the horizon: a height of 0.175 gives
// 0.25, whose root is already halfway to uTop. Below the horizon the clamp leaves uHorizon alone.
constexpr const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uHorizon;
uniform vec3 uTop;
out vec4 fragColor;
void main() {
    float up = clamp(normalize(vRay).y / 0.7, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uTop, sqrt(up)), 1.0);
}
)";

void SetColor(int location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

GlRenderer::GlRenderer() = default;

// The GL names held directly, such as textures_ and instanceBuffer_, are deleted only in Unload,
// which has to run while the context is current.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Load(std::string& error) {
    if (loaded_)
        return true;
    // Indexed by variant: the order must be that of the constants DrawWorld chooses from, or
    // batches get another kind's shader.
    const char* defines[VariantCount] = {"", "#define TEXTURED 1\n", "#define SHADOW 1\n",
                                         "#define OPAQUE 1\n",
                                         "#define OPAQUE 1\n#define TEXTURED 1\n"};
    for (int v = 0; v < VariantCount; ++v) {
        SceneProgram& p = scene_[v];
        p.id = GlProgram::Link(defines[v], kSceneVertex, kSceneFragment, error);
        if (p.id == 0)
            return false;
        // A uniform that a variant does not use gets location -1, which the glUniform calls
        // ignore, so SetFrameUniforms can set the same list on every variant.
        auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
        p.viewProjection = at("uViewProjection");
        p.camera = at("uCamera");
        p.curveForward = at("uCurveForward");
        p.curveRight = at("uCurveRight");
        p.curve = at("uCurve");
        p.textureScale = at("uTextureScale");
        p.lightDirection = at("uLightDirection");
        p.lightColor = at("uLightColor");
        p.ambientSky = at("uAmbientSky");
        p.ambientGround = at("uAmbientGround");
        p.fog = at("uFog");
        p.fogColor = at("uFogColor");
        p.texture = at("uTexture");
    }
    skyProgram_ = GlProgram::Link("", kSkyVertex, kSkyFragment, error);
    if (skyProgram_ == 0)
        return false;
    uSkyInverse_ = glGetUniformLocation(skyProgram_, "uInverse");
    uSkyCamera_ = glGetUniformLocation(skyProgram_, "uCamera");
    uSkyHorizon_ = glGetUniformLocation(skyProgram_, "uHorizon");
    uSkyTop_ = glGetUniformLocation(skyProgram_, "uTop");

    // It holds no attributes, since the sky's corners come from gl_VertexID, but the core profile
    // does not draw without a vertex array bound.
    glGenVertexArrays(1, &skyArray_);
    glGenBuffers(1, &instanceBuffer_);

    textures_.resize(ProceduralTextures::Count);
    glGenTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    for (int id = 0; id < ProceduralTextures::Count; ++id) {
        const PixelImage& image = ProceduralTextures::Get(id);
        glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(id)]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.rgba.data());
        // Surface coordinates run past 0 to 1, so those textures repeat; the blob covers its quad
        // once, and clamping stops the filter at its edge from mixing in the opposite side.
        const GLint wrap = id == ProceduralTextures::BlobShadow ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // No mipmaps: choosing a level per pixel costs the software rasteriser a
        // fifth of its frame, and the fog hides the far shimmer they would save.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    // Only empty slots: vertexArray 0 tells MeshFor to upload. The vector keeps its size until
    // Unload, so references from MeshFor stay valid.
    meshes_.assign(PrimitiveMeshes::kMeshCount, GpuMesh{});

    fonts_.Load();
    sprites_.Load(Resources::Root() / "Sprites");
    // Set before the interface loads, because Unload returns at once while loaded_ is false and
    // could not clean up after a failure there.
    loaded_ = true;
    if (!interface_.Load(sprites_, fonts_.atlas(), error)) {
        Unload();
        return false;
    }
    return true;
}

void GlRenderer::Unload() {
    if (!loaded_)
        return;
    if (counting_)
        StopCounting();
    targets_.Unload();
    interface_.Unload();
    fonts_.Unload();
    sprites_.Clear();
    for (GpuMesh& m : meshes_) {
        if (m.vertexArray != 0) {
            glDeleteVertexArrays(1, &m.vertexArray);
            glDeleteBuffers(1, &m.vertices);
            glDeleteBuffers(1, &m.indices);
        }
    }
    meshes_.clear();
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    textures_.clear();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &skyArray_);
    for (SceneProgram& p : scene_) {
        glDeleteProgram(p.id);
        p = SceneProgram{};
    }
    glDeleteProgram(skyProgram_);
    instanceCapacity_ = 0;
    loaded_ = false;
}

// Stores the window's size for the interface, the counted pixels and ReadPixels; the GL viewport
// itself is set in DrawWorld from the frame's size.
void GlRenderer::SetViewport(int width, int height) {
    width_ = width;
    height_ = height;
}

// Uploads a mesh on its first use and returns the kept copy afterwards. The id must lie in 0 to
// PrimitiveMeshes::kMeshCount - 1.
const GlRenderer::GpuMesh& GlRenderer::MeshFor(int id) {
    GpuMesh& gpu = meshes_[static_cast<std::size_t>(id)];
    if (gpu.vertexArray != 0)
        return gpu;
    const Mesh& mesh = PrimitiveMeshes::ById(id);
    glGenVertexArrays(1, &gpu.vertexArray);
    // Bound before the buffers, because it records the attribute layout and the element buffer;
    // unbinding it at the end keeps later binds from altering it.
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    // The instance attributes: three rows of the pose and the colour.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Locations 2 to 4 are the rows, 5 the colour; a divisor of 1 moves them on once per instance.
    // Their pointers are left to DrawWorld, which aims them at each batch's first instance.
    for (unsigned i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(2 + i);
        glVertexAttribDivisor(2 + i, 1);
    }
    glBindVertexArray(0);
    return gpu;
}

// One triangle over the whole view, cut by the scissor to each of the frame's
// sky areas in turn, so that every pixel gets the gradient it always had.
void GlRenderer::DrawSky(const RenderFrame& frame) {
    if (frame.skyAreas.empty())
        return;
    BeginPass(RenderPass::Sky);
    const Matrix4x4 inverse = frame.viewProjection.inverse();
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, the value the depth buffer was cleared to. GL_LESS would
    // reject it everywhere; GL_LEQUAL lets it through just where nothing nearer was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The triangle runs counter-clockwise, from (-1, -1) over (3, -1) to (-1, 3), while DrawWorld
    // takes clockwise faces as front, so culling would remove it.
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram_);
    glUniformMatrix4fv(uSkyInverse_, 1, GL_FALSE, inverse.m);
    glUniform3f(uSkyCamera_, frame.cameraPosition.x, frame.cameraPosition.y,
                frame.cameraPosition.z);
    SetColor(uSkyHorizon_, frame.settings.skyHorizon);
    SetColor(uSkyTop_, frame.settings.skyTop);
    glBindVertexArray(skyArray_);
    for (const PixelRect& area : frame.skyAreas) {
        // glScissor counts from the lower left corner, so the areas have to be given that way.
        glScissor(area.x, area.y, area.width, area.height);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++lastDrawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
}

// Uniform values belong to a program, so each variant gets its own copy. The last variant's
// program stays bound, so DrawWorld has to bind the one it needs.
void GlRenderer::SetFrameUniforms(const RenderFrame& frame) {
    const RenderSettings& s = frame.settings;
    const Vector3 light = s.lightDirection.normalized();
    for (const SceneProgram& p : scene_) {
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, frame.viewProjection.m);
        glUniform3f(p.camera, frame.cameraPosition.x, frame.cameraPosition.y,
                    frame.cameraPosition.z);
        glUniform3f(p.curveForward, frame.curveForward.x, frame.curveForward.y,
                    frame.curveForward.z);
        glUniform3f(p.curveRight, frame.curveRight.x, frame.curveRight.y, frame.curveRight.z);
        glUniform2f(p.curve, frame.curveX, frame.curveY);
        glUniform3f(p.lightDirection, light.x, light.y, light.z);
        SetColor(p.lightColor, s.lightColor);
        SetColor(p.ambientSky, s.ambientSky);
        SetColor(p.ambientGround, s.ambientGround);
        SetColor(p.fogColor, s.fogColor);
        glUniform2f(p.fog, s.fogStart, s.fogEnd);
        glUniform1i(p.texture, 0);
        glUniform1f(p.textureScale, 1.0f);
    }
}

// The count starts from the calls DrawToTexture made since the last Draw: 12 calls for a texture
// and 30 here give 42 in lastDrawCalls_.
void GlRenderer::Draw(const RenderFrame& frame) {
    lastDrawCalls_ = targetDrawCalls_;
    targetDrawCalls_ = 0;
    if (counting_) {
        // The query sets are used in turn, which gives the GPU kQueryFrames frames to finish one
        // before it comes round again. Its old results must be collected before it is reused.
        FrameQueries& q = queries_[queryFrame_];
        queryFrame_ = (queryFrame_ + 1) % kQueryFrames;
        if (q.pending)
            Collect(q);
        std::fill(std::begin(q.used), std::end(q.used), false);
        q.pixels = static_cast<std::uint64_t>(width_) * static_cast<std::uint64_t>(height_);
        q.pending = true;
        countedFrame_ = &q;
    }
    DrawWorld(frame);
    if (frame.interfaceItems != nullptr && !frame.interfaceItems->empty()) {
        interfaceQuads_.Build(*frame.interfaceItems, &fonts_, &sprites_, &targets_);
        BeginPass(RenderPass::Interface);
        lastDrawCalls_ += interface_.Draw(interfaceQuads_, fonts_.atlas(), width_, height_);
    }
    // Closes the pass that ran last. With countedFrame_ null afterwards, BeginPass does nothing
    // outside Draw, so texture views go uncounted.
    EndPass();
    countedFrame_ = nullptr;
}

// --- Counting the GPU's work ------------------------------------------------------

bool GlRenderer::StartCounting() {
    if (!loaded_)
        return false;
    if (counting_)
        return true;
    // epoxy_gl_version gives ten times the major version plus the minor, so 46 is OpenGL 4.6,
    // where these queries are core; below that the extension is required.
    if (!epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query") && epoxy_gl_version() < 46)
        return false;
    for (FrameQueries& q : queries_) {
        q = FrameQueries{};
        glGenQueries(static_cast<GLsizei>(std::size(q.fragments)), q.fragments);
        glGenQueries(static_cast<GLsizei>(std::size(q.primitives)), q.primitives);
    }
    counted_ = RenderStatistics{};
    queryFrame_ = 0;
    counting_ = true;
    return true;
}

// Returns the totals, waiting for the GPU on frames still pending. When counting is already off it
// returns empty statistics, not the earlier totals.
RenderStatistics GlRenderer::StopCounting() {
    if (!counting_)
        return RenderStatistics{};
    EndPass();
    // Oldest first, though the sum does not mind.
    for (int i = 0; i < kQueryFrames; ++i) {
        FrameQueries& q = queries_[(queryFrame_ + i) % kQueryFrames];
        if (q.pending)
            Collect(q);
        glDeleteQueries(static_cast<GLsizei>(std::size(q.fragments)), q.fragments);
        glDeleteQueries(static_cast<GLsizei>(std::size(q.primitives)), q.primitives);
        q = FrameQueries{};
    }
    counting_ = false;
    countedFrame_ = nullptr;
    return counted_;
}

// Passes are drawn one after another, each at most once a frame, so one query
// per pass and counter holds a frame's figures.
void GlRenderer::BeginPass(RenderPass pass) {
    if (countedFrame_ == nullptr || activePass_ == static_cast<int>(pass))
        return;
    // OpenGL allows one active query per target, so the previous pass has to end first.
    EndPass();
    const int p = static_cast<int>(pass);
    // Beginning the same query object again would discard its first result.
    if (countedFrame_->used[p])
        return;  // drawn twice in one frame: the second part goes uncounted
    countedFrame_->used[p] = true;
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, countedFrame_->fragments[p]);
    glBeginQuery(GL_PRIMITIVES_SUBMITTED_ARB, countedFrame_->primitives[p]);
    activePass_ = p;
}

void GlRenderer::EndPass() {
    if (activePass_ < 0)
        return;
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    glEndQuery(GL_PRIMITIVES_SUBMITTED_ARB);
    activePass_ = -1;
}

// Adds one frame to the totals; GL_QUERY_RESULT blocks until a figure is ready. Passes that did
// not run are skipped, but the frame and its pixels still count.
void GlRenderer::Collect(FrameQueries& q) {
    for (int p = 0; p < static_cast<int>(RenderPass::Count); ++p) {
        if (!q.used[p])
            continue;
        GLuint64 fragments = 0, primitives = 0;
        glGetQueryObjectui64v(q.fragments[p], GL_QUERY_RESULT, &fragments);
        glGetQueryObjectui64v(q.primitives[p], GL_QUERY_RESULT, &primitives);
        counted_.passes[static_cast<std::size_t>(p)].fragments += fragments;
        counted_.passes[static_cast<std::size_t>(p)].primitives += primitives;
    }
    counted_.pixels += q.pixels;
    ++counted_.frames;
    q.pending = false;
}

// When the driver refuses the framebuffer nothing is drawn, and Bind has already put the window
// back. The frame's size should be the target's, as DrawWorld takes the viewport from it.
void GlRenderer::DrawToTexture(const RenderFrame& frame, const RenderTexture& target) {
    if (!targets_.Bind(target))
        return;
    // DrawWorld counts into lastDrawCalls_, so the window's last figure is set aside and this
    // view's calls are kept for the next Draw.
    const std::uint32_t calls = lastDrawCalls_;
    lastDrawCalls_ = 0;
    DrawWorld(frame);
    targetDrawCalls_ += lastDrawCalls_;
    lastDrawCalls_ = calls;
    GlRenderTargets::BindWindow();
}

// Draws one view into whichever framebuffer is bound. The opaque batches must come first: the
// first batch of another kind triggers the sky and turns on blending for the rest of the loop.
void GlRenderer::DrawWorld(const RenderFrame& frame) {
    // The window's size, or the target texture's.
    glViewport(0, 0, frame.width, frame.height);
    // glClear obeys the depth mask, so depth writes must be on before clearing.
    glDepthMask(GL_TRUE);
    if (!frame.hasCamera) {
        const Color bg = frame.background;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // The sky's horizon colour, which it keeps below the horizon.
    const Color horizon = frame.settings.skyHorizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const std::size_t bytes = frame.instances.size() * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Grows with half as much to spare: 1000 bytes reserve 1500, so a later frame of 1400 keeps
    // that size.
    if (bytes > instanceCapacity_)
        instanceCapacity_ = bytes + bytes / 2;
    // A fresh store each frame (orphaning) lets the driver keep drawing from
    // the last one instead of waiting for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame.instances.data());
    SetFrameUniforms(frame);

    // Opaque batches, then the sky where they left the view empty, then the
    // blended ones over both.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
    bool blended = false;
    int program = -1;
    for (const DrawBatch& batch : frame.batches) {
        if (batch.count == 0)
            continue;
        // At the first blended batch the opaque picture is complete, so the sky can fill the gaps.
        // DrawSky changes the program and the culling, and program = -1 makes the code below set
        // both again.
        if (batch.kind != BatchKind::Opaque && !blended) {
            DrawSky(frame);
            blended = true;
            program = -1;
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        BeginPass(batch.kind == BatchKind::Opaque   ? RenderPass::Opaque
                  : batch.kind == BatchKind::Shadow ? RenderPass::Shadows
                                                    : RenderPass::SeeThrough);
        // A texture number outside the range, such as -1, means an untextured batch.
        const bool textured = batch.texture >= 0 && batch.texture < ProceduralTextures::Count;
        int variant = textured ? Textured : Plain;
        if (batch.kind == BatchKind::Shadow)
            variant = Shadow;
        else if (batch.kind == BatchKind::Opaque)
            variant = textured ? OpaqueTextured : OpaquePlain;
        if (variant != program) {
            program = variant;
            glUseProgram(scene_[variant].id);
            // Blobs lie flat on the floor: seen from either side, just above it.
            if (variant == Shadow) {
                // The negative offset pulls the blob slightly towards the viewer in depth, so it
                // passes the test against the floor it lies on instead of flickering with it.
                glDisable(GL_CULL_FACE);
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-1.0f, -1.0f);
            } else {
                glEnable(GL_CULL_FACE);
                glDisable(GL_POLYGON_OFFSET_FILL);
            }
        }
        if (textured) {
            glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(batch.texture)]);
            glUniform1f(scene_[variant].textureScale, batch.textureScale);
        }
        const GpuMesh& mesh = MeshFor(batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        // glVertexAttribPointer records the buffer bound at that moment, so the instance buffer
        // has to be the bound one here.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // OpenGL 3.3 has no draw call that takes a first instance, so the pointers are moved
        // instead. The rows are read at 0, 16 and 32 bytes into an InstanceData, which must
        // therefore begin with those twelve floats.
        const std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(InstanceData);
        for (unsigned i = 0; i < 3; ++i) {
            glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
        }
        glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + offsetof(InstanceData, color)));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++lastDrawCalls_;
    }
    // No blended batch came, so the sky has not been drawn yet.
    if (!blended)
        DrawSky(frame);
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// glFinish returns only when the commands issued so far are done, where glFlush would merely send
// them off.
void GlRenderer::WaitForGpu() const {
    glFinish();
}

// Copies the window's back buffer into an image with the top row first. It has to run before the
// buffers are swapped, which leaves the back buffer undefined, and with the window's framebuffer
// bound.
PixelImage GlRenderer::ReadPixels() const {
    PixelImage image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    if (width_ <= 0 || height_ <= 0)
        return image;
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // OpenGL gives the bottom row first: with a height of 3, row 0 goes to row 2, row 1 stays and
    // row 2 goes to row 0.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
    }
    // The window has no alpha to speak of; a screenshot is opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

}  // namespace Platform
