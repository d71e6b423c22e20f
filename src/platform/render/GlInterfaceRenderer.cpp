/*
 * Draws the interface's quads over the finished picture with OpenGL. Load builds one program per
 * quad kind, the buffers and the textures; Draw then sends changed atlas rows and the frame's
 * vertices and issues one call per run of quads of one kind within a batch; Unload frees it all so
 * that Load can run again. Each of them needs the GL context current. With the depth test off,
 * later quads blend over earlier ones, so the order of batches and quads is the order of painting
 * and must be kept.
 */
#include "platform/render/GlInterfaceRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "platform/render/GlProgram.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/UIBatcher.h"

namespace Platform {

namespace {

// Positions are window pixels from the bottom left: x = 400 in a view 800 wide gives 400 / 800 * 2
// - 1 = 0, the middle. The attribute locations must match the ones Load sets up.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aColor;
uniform vec2 uView;
out vec2 vUv;
out vec2 vLocal;
flat out vec4 vShape;
out vec4 vColor;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vShape = aShape;
    vColor = aColor;
    gl_Position = vec4(aPosition / uView * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape: half width, half height, corner radius, kind. One program per kind
// (SHAPE, GLYPH, SPRITE, SHADOWED_GLYPH), so that a pixel does the work of
// its own kind alone: the software rasteriser works out every branch. The
// shadow lies a little right of and below the glyph, read from the same
// field, soft over two pixels.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec2 vLocal;
flat in vec4 vShape;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform sampler2D uSprite;
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
    vec4 color = vColor;
#if defined(GLYPH) || defined(SHADOWED_GLYPH)
    float field = texture(uAtlas, vUv).r - 0.5;
    float fieldStep = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
    float glyph = clamp(field / fieldStep + 0.5, 0.0, 1.0);
#ifdef SHADOWED_GLYPH
    vec2 shadowUv = vUv - dFdx(vUv) * 1.0 + dFdy(vUv) * 1.5;
    float shadowField = texture(uAtlas, shadowUv).r - 0.5;
    float shadow = 0.6 * clamp(shadowField / (2.0 * fieldStep) + 0.5, 0.0, 1.0);
#else
    float shadow = 0.0;
#endif
    float a = glyph + shadow * (1.0 - glyph);
    color.rgb *= a > 0.0 ? glyph / a : 0.0;
    color.a *= a;
#else
#ifdef SPRITE
    color *= texture(uSprite, vUv);
#endif
    color.a *= clamp(0.5 - RoundedBox(vLocal, vShape.xy, vShape.z), 0.0, 1.0);
#endif
    fragColor = color;
}
)";

// GL's default minifying filter expects mipmaps, and a texture with its base level alone would not
// be complete under it. Clamping keeps the opposite edge from bleeding in.
void SetLinearClamped() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

bool GlInterfaceRenderer::Load(const SpriteLibrary& sprites, GlyphAtlas& atlas,
                               std::string& error) {
    // A second call changes nothing, so other sprites or another atlas need an Unload first.
    if (loaded_)
        return true;
    // In the order of UIBatcher::Kind.
    const char* defines[kPrograms] = {"#define SHAPE 1\n", "#define GLYPH 1\n",
                                      "#define SPRITE 1\n", "#define SHADOWED_GLYPH 1\n"};
    for (int k = 0; k < kPrograms; ++k) {
        Program& p = programs_[k];
        // All kinds share the same two sources; the define in front picks the branch that is
        // compiled in.
        p.id = GlProgram::Link(defines[k], kVertex, kFragment, error);
        if (p.id == 0) {
            // All or nothing: the programs already linked are deleted too. Entries not reached yet
            // hold 0, which glDeleteProgram ignores.
            for (Program& made : programs_) {
                glDeleteProgram(made.id);
                made = Program{};
            }
            return false;
        }
        p.view = glGetUniformLocation(p.id, "uView");
        // Uniforms are set on the program in use, so this comes first. The sprite is read from
        // unit 0 and the atlas from unit 1, as Draw binds them; a kind that lacks a sampler has
        // location -1, which GL ignores.
        glUseProgram(p.id);
        glUniform1i(glGetUniformLocation(p.id, "uSprite"), 0);
        glUniform1i(glGetUniformLocation(p.id, "uAtlas"), 1);
    }

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const auto attribute = [](unsigned index, int size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(UIVertex, x));
    attribute(1, 2, offsetof(UIVertex, u));
    attribute(2, 2, offsetof(UIVertex, localX));
    attribute(3, 4, offsetof(UIVertex, halfWidth));
    glEnableVertexAttribArray(4);
    // The colour is four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                          reinterpret_cast<const void*>(offsetof(UIVertex, color)));
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);  // kept by the vertex array
    glBindVertexArray(0);

    // Atlas rows are one byte per pixel and tightly packed; under GL's default alignment of 4, a
    // width that is no multiple of 4 would be read askew. The default is put back at the end.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.pixels());
    SetLinearClamped();
    int first = 0, end = 0;
    atlas.TakeChangedRows(first, end);  // all of it is there now

    // Texture 0 of the sprite unit stays a white pixel for quads that sample none.
    spriteTextures_.resize(static_cast<std::size_t>(sprites.count()) + 1);
    glGenTextures(static_cast<GLsizei>(spriteTextures_.size()), spriteTextures_.data());
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, spriteTextures_[0]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetLinearClamped();
    for (int i = 0; i < sprites.count(); ++i) {
        const PixelImage& image = sprites.image(i);
        // Sprite i is stored at i + 1, so a batch whose sprite is -1 comes out at index 0, the
        // white pixel, which leaves the quad's own colour unchanged.
        glBindTexture(GL_TEXTURE_2D, spriteTextures_[static_cast<std::size_t>(i) + 1]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.rgba.data());
        SetLinearClamped();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    loaded_ = true;
    return true;
}

void GlInterfaceRenderer::Unload() {
    if (!loaded_)
        return;
    glDeleteTextures(static_cast<GLsizei>(spriteTextures_.size()), spriteTextures_.data());
    spriteTextures_.clear();
    glDeleteTextures(1, &atlasTexture_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
    for (Program& p : programs_) {
        glDeleteProgram(p.id);
        p = Program{};
    }
    // The sizes go back to zero along with the names, because the buffers made by the next Load
    // have no store yet and Draw must see that it has to fill them.
    atlasTexture_ = indices_ = vertices_ = vertexArray_ = 0;
    vertexCapacity_ = 0;
    indexedQuads_ = 0;
    loaded_ = false;
}

// Works on whichever texture unit is active and leaves the atlas bound there, so the caller picks
// the unit first.
void GlInterfaceRenderer::UploadAtlas(GlyphAtlas& atlas) {
    int first = 0, end = 0;
    if (!atlas.TakeChangedRows(first, end))
        return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Sends whole rows, with end not included: rows 10 to 14 are four rows, read from 10 * width
    // bytes into the atlas.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, atlas.width(), end - first, GL_RED,
                    GL_UNSIGNED_BYTE,
                    atlas.pixels() + static_cast<std::size_t>(first) * atlas.width());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

std::uint32_t GlInterfaceRenderer::Draw(const UIBatcher& quads, GlyphAtlas& atlas, int width,
                                        int height) {
    if (!loaded_ || quads.batches().empty() || width <= 0 || height <= 0)
        return 0;
    // The atlas's unit is chosen before the upload so that its binding does not replace the sprite
    // on unit 0. The bind after it is still needed, as an unchanged atlas returns early without
    // binding.
    glActiveTexture(GL_TEXTURE1);
    UploadAtlas(atlas);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glActiveTexture(GL_TEXTURE0);

    // This also brings back the index buffer bound in Load, the one the index upload below writes
    // to.
    glBindVertexArray(vertexArray_);
    // Every quad uses the same index pattern, so the buffer depends on the number of quads alone
    // and is rebuilt only when that outgrows it. 2000 quads make room for 3000, and 100 for the
    // minimum of 1024.
    if (quads.quadCount() > indexedQuads_) {
        // Grown in steps, so that a panel that grows a little does not rebuild it.
        indexedQuads_ = std::max<std::uint32_t>(quads.quadCount() + quads.quadCount() / 2, 1024);
        indexScratch_.resize(static_cast<std::size_t>(indexedQuads_) * 6);
        for (std::uint32_t q = 0; q < indexedQuads_; ++q) {
            const std::uint32_t v = q * 4;
            // Two triangles that share the diagonal between corners 0 and 2: quad 2 starts at
            // vertex 8 and gets 8, 9, 10, 10, 11, 8.
            const std::uint32_t pattern[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
            std::copy_n(pattern, 6, indexScratch_.begin() + static_cast<std::ptrdiff_t>(q) * 6);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
                     indexScratch_.data(), GL_STATIC_DRAW);
    }
    const std::size_t bytes = quads.vertices().size() * sizeof(UIVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // Half as much again is kept, so small changes in the number of quads leave the size of the
    // store the same.
    if (bytes > vertexCapacity_)
        vertexCapacity_ = bytes + bytes / 2;
    // A fresh store each frame, so the driver need not wait for the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quads.vertices().data());

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 0.5 * 1 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Program& p : programs_) {
        // A uniform belongs to its program, so the view size goes to each one. This leaves the
        // last program in use, and `program` starts at -1 below to make the first run choose its
        // own.
        glUseProgram(p.id);
        glUniform2f(p.view, static_cast<float>(width), static_cast<float>(height));
    }
    std::uint32_t calls = 0;
    // A value no sprite index takes, since -1 + 1 is already 0; it makes the first batch bind its
    // texture even when that is the white pixel.
    int boundSprite = -2;
    int program = -1;
    const std::vector<UIVertex>& vertices = quads.vertices();
    const auto kindOf = [&](std::uint32_t quad) {
        // The kind travels as a number in the vertices and is read from the quad's first corner.
        // Clamping keeps the result a valid index into programs_.
        return std::clamp(static_cast<int>(vertices[static_cast<std::size_t>(quad) * 4].kind), 0,
                          kPrograms - 1);
    };
    for (const UIBatch& batch : quads.batches()) {
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.clipX, batch.clipY, batch.clipWidth, batch.clipHeight);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const int sprite = batch.sprite + 1;
        if (batch.target != 0) {
            // A camera's picture, by the renderer's own handle.
            glBindTexture(GL_TEXTURE_2D, batch.target);
            // Unit 0 no longer holds a sprite, so the next batch that wants one must bind it
            // again, even the same one as before.
            boundSprite = -2;
        } else if (sprite != boundSprite && sprite < static_cast<int>(spriteTextures_.size())) {
            glBindTexture(GL_TEXTURE_2D, spriteTextures_[static_cast<std::size_t>(sprite)]);
            boundSprite = sprite;
        }
        // The batch's quads in runs of one kind, each drawn by its kind's program.
        const std::uint32_t end = batch.firstQuad + batch.quadCount;
        // Quads are not sorted by kind, as that would change what covers what: the kinds shape,
        // shape, glyph, shape take three calls.
        for (std::uint32_t first = batch.firstQuad; first < end;) {
            const int kind = kindOf(first);
            std::uint32_t last = first + 1;
            while (last < end && kindOf(last) == kind)
                ++last;
            if (kind != program) {
                glUseProgram(programs_[kind].id);
                program = kind;
            }
            // The last argument is a byte offset into the index buffer: a run starting at quad 10
            // begins at 10 * 6 * 4 = 240.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((last - first) * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(first) * 6 *
                                                         sizeof(std::uint32_t)));
            ++calls;
            first = last;
        }
    }
    // Depth writes must be on again for the next clear of the depth buffer to take effect, and a
    // scissor left on would clip it. The depth test and face culling stay off, so a pass that
    // needs them has to enable them itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return calls;
}

}  // namespace Platform
