#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace Platform {

// A texture drawn as it is, such as a camera's render target, by name.
class RawImage : public Graphic {
  public:
    std::string texture;

  private:
    void Emit(const UIEmitContext& context) const override;
};

}  // namespace Platform
