#pragma once

namespace Platform {

struct RenderFrame;
class RenderTexture;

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
    // A frame of a camera that draws into `target` (its size is the frame's),
    // drawn before the window's frame that may show it. Nothing by default.
    virtual void DrawToTexture(const RenderFrame& frame, const RenderTexture& target) {
        (void)frame;
        (void)target;
    }
};

}  // namespace Platform
