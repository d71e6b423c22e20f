#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

// What headless runs and tests draw with: nothing at all.
class NullRenderer final : public Renderer {
  public:
    bool drawsFrames() const override { return false; }
    int width() const override { return 0; }
    int height() const override { return 0; }
    void Draw(const RenderFrame&) override {}
};

}  // namespace Platform
