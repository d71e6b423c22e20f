#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/UIBatcher.h"

namespace Platform {

class RenderTexture;

/*
 * The pictures cameras draw into, with OpenGL 3.3 core: per render texture's
 * name, a colour texture and a depth buffer on a framebuffer of their own,
 * made the first time a camera draws into it and made again when its size
 * changes. The interface finds a raw image's texture here by its name.
 */
class GlRenderTargets final : public RenderTargetNames {
  public:
    GlRenderTargets() = default;
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;
    ~GlRenderTargets() = default;

    // Draws from now on go into the target's picture. Needs a current context.
    // False (drawing still goes to the window) when the driver refuses the
    // framebuffer.
    bool Bind(const RenderTexture& target);
    // Draws from now on go to the window.
    static void BindWindow();
    // The texture drawn into under that name, 0 while there is none.
    unsigned Find(std::string_view name) const override;
    // Frees every picture; the context must still be current.
    void Unload();

  private:
    struct Target {
        std::string name;
        unsigned framebuffer = 0, texture = 0, depth = 0;
        int width = 0, height = 0;
        bool complete = false;
    };
    static void Free(Target& target);

    std::vector<Target> targets_;
};

}  // namespace Platform
