#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace Platform {

// A picture: the sprite of that name from the sprites folder, or, without one,
// a rectangle with rounded corners, in `color` (which tints a sprite). A filled
// image shows only the part `fillAmount` gives, growing from the left.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float cornerRadius = 0.0f;  // canvas units, for the rounded rectangle

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount);

  private:
    void Emit(const UIEmitContext& context) const override;
    float fillAmount_ = 1.0f;
};

}  // namespace Platform
