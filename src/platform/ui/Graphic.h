#pragma once

#include "platform/math/Color.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIDrawList.h"

namespace Platform {

class Selectable;

// Something an interface object draws: an image, a raw image or a text. A
// raycast target is what a pointer hits, even where it is fully transparent,
// so a clear full-screen image is a blocker that swallows every press.
class Graphic : public UIBehaviour {
  public:
    Color color = Color::white;
    bool raycastTarget = true;

    ~Graphic() override;

  protected:
    Graphic() = default;

  private:
    friend class UIModule;
    friend class Selectable;
    // Adds this graphic's items in window pixels.
    virtual void Emit(const UIEmitContext& context) const = 0;

    // The control whose state (pressed, disabled...) tints this graphic.
    Selectable* tintSource_ = nullptr;
};

}  // namespace Platform
