#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

class RectTransform;
class ScrollRect;

/*
 * A bar with a handle: `value` 0..1 places the handle along the "Sliding Area"
 * (its parent), `size` 0..1 is the handle's share of it. Dragging the handle,
 * or a direction key along the bar's axis while it has the focus, changes the
 * value (keys across the axis move the focus as any control's would). A bar
 * linked to a scroll view moves it, and follows it.
 */
class Scrollbar : public Selectable {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* handleRect = nullptr;
    Direction direction = Direction::BottomToTop;
    float stepSize = 0.1f;
    UIEvent<float> onValueChanged;

    ~Scrollbar() override;

    float value() const { return value_; }
    // Clamped to 0..1; raises onValueChanged when the value changes.
    void SetValue(float value);
    float size() const { return size_; }
    void SetSize(float size);

    Selectable* OnMove(MoveDirection direction) override;
    // A drag by `deltaPixels` in window pixels.
    void OnDrag(Vector2 deltaPixels);

  private:
    friend class ScrollRect;
    bool vertical() const {
        return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    void Set(float value, bool notify);
    void UpdateHandle();

    float value_ = 0.0f;
    float size_ = 0.2f;
    ScrollRect* scrollRect_ = nullptr;
};

}  // namespace Platform
