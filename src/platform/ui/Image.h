#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace Platform {

// A picture on a canvas: the sprite of that name, tinted by `color`. A bar
// shows the part of it that the fill amount gives.
class Image : public Component {
  public:
    std::string sprite;
    Color color = Color::white;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount);

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace Platform
