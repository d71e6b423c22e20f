#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

class GlyphAtlas;
class SpriteLibrary;
class UIBatcher;

/*
 * Draws the interface's quads over the picture with OpenGL 3.3 core: one
 * shader for each kind of quad, which gives a shape its soft rounded edge from
 * its distance to it, samples a sprite, or reads a glyph's distance field from
 * the atlas and smooths its edge over one screen pixel (and its shadow's, for
 * a light text). A batch's quads are drawn in runs of one kind. The atlas lives in a
 * texture whose changed rows are uploaded before a frame draws; the sprites
 * are uploaded once, at load. The quads go to one vertex buffer per frame; a
 * shared index buffer holds the two triangles of every quad. No depth is
 * tested or written, and each batch is clipped by the scissor.
 */
class GlInterfaceRenderer {
  public:
    GlInterfaceRenderer() = default;
    GlInterfaceRenderer(const GlInterfaceRenderer&) = delete;
    GlInterfaceRenderer& operator=(const GlInterfaceRenderer&) = delete;

    // Needs a current context. False, with the reason, when a shader does not build.
    bool Load(const SpriteLibrary& sprites, GlyphAtlas& atlas, std::string& error);
    void Unload();

    // Draws the batches into a view of width x height pixels; returns the draw calls made.
    std::uint32_t Draw(const UIBatcher& quads, GlyphAtlas& atlas, int width, int height);

  private:
    void UploadAtlas(GlyphAtlas& atlas);

    // A shader program and where its view size goes.
    struct Program {
        unsigned id = 0;
        int view = -1;
    };
    static constexpr int kPrograms = 4;  // one per UIBatcher::Kind

    bool loaded_ = false;
    Program programs_[kPrograms];
    unsigned vertexArray_ = 0, vertices_ = 0, indices_ = 0, atlasTexture_ = 0;
    std::size_t vertexCapacity_ = 0;  // bytes
    std::uint32_t indexedQuads_ = 0;
    std::vector<unsigned> spriteTextures_;
    std::vector<std::uint32_t> indexScratch_;
};

}  // namespace Platform
