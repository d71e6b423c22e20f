#pragma once

#include "platform/math/Color.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIDrawList.h"

namespace Platform {

// A band of light that sweeps across the image on the same object from left to
// right, then rests, over and over from the moment it is switched on.
class ShineEffect : public UIBehaviour {
  public:
    Color color{1.0f, 1.0f, 1.0f, 0.35f};
    float sweepSeconds = 0.8f;
    float restSeconds = 1.6f;
    float bandWidth = 0.25f;  // share of the image's width

    void OnEnable() override;

  private:
    friend class UIModule;
    void Emit(const UIEmitContext& image) const;
    float startTime_ = 0.0f;
};

}  // namespace Platform
