#pragma once

namespace Platform {

struct RenderFrame;

// Where a world's frames are drawn: the desktop's OpenGL renderer, or the null
// one of headless runs, which wants nothing, so that nothing is gathered for it.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // False when the renderer draws nothing: the scene then skips the frame.
    virtual bool drawsFrames() const = 0;
    // Pixels of the view that frames are made for.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Draw(const RenderFrame& frame) = 0;
};

}  // namespace Platform
