/*
 * Keeps a value and a handle size, both 0 to 1, and shows them through the handle's anchors. Keys,
 * drags and SetValue meet in Set, which moves a linked scroll view before raising the event. The
 * view reports back through Set without notification.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Platform {

Scrollbar::~Scrollbar() {
    if (scrollRect_ != nullptr)
        scrollRect_->verticalScrollbar_ = nullptr;
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::Set(float value, bool notify) {
    const float clamped = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    // Compared after clamping, so pushing past an end raises nothing.
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateHandle();
    if (!notify || !changed)
        return;
    // The view may correct `value_` during this call, so the event below carries the position
    // actually reached.
    if (scrollRect_ != nullptr)
        scrollRect_->FollowScrollbar(value_);
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = std::isnan(size) ? 0.0f : Mathf::Clamp01(size);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    if (handleRect == nullptr)
        return;
    const int axis = vertical() ? 1 : 0;
    const float along = reversed() ? 1.0f - value_ : value_;
    // Value 0.25 with size 0.4 starts at 0.25 * 0.6 = 0.15 and ends at 0.55; reversed, 0.45 to
    // 0.85.
    const float start = along * (1.0f - size_);
    Vector2 lo = Vector2::zero, hi = Vector2::one;
    lo[axis] = start;
    hi[axis] = start + size_;
    handleRect->SetAnchors(lo, hi);
    handleRect->anchoredPosition = Vector2::zero;
    handleRect->sizeDelta = Vector2::zero;
}

Selectable* Scrollbar::OnMove(MoveDirection direction) {
    if (!IsInteractable())
        return Selectable::OnMove(direction);
    const bool up = direction == MoveDirection::Up || direction == MoveDirection::Right;
    const bool alongAxis =
        vertical() == (direction == MoveDirection::Up || direction == MoveDirection::Down);
    if (!alongAxis)
        return Selectable::OnMove(direction);
    // Flipped when reversed, so the handle still moves the way the arrow points.
    const float sign = (up ? 1.0f : -1.0f) * (reversed() ? -1.0f : 1.0f);
    SetValue(value_ + sign * stepSize);
    return nullptr;
}

void Scrollbar::OnDrag(Vector2 deltaPixels) {
    if (!IsInteractable() || handleRect == nullptr)
        return;
    const RectTransform* area = handleRect->parentRect();
    if (area == nullptr)
        return;
    const int axis = vertical() ? 1 : 0;
    const Vector2 local = area->WorldToLocalVector(deltaPixels);
    // The room the handle has to move: a 500 long area with size 0.4 leaves 300, so a drag of 30
    // changes the value by 0.1. A full-size handle leaves none, and the check below avoids
    // dividing by zero.
    const float travel = area->rect().size()[axis] * (1.0f - size_);
    if (travel <= 0.0f)
        return;
    const float delta = local[axis] / travel;
    SetValue(value_ + (reversed() ? -delta : delta));
}

}  // namespace Platform
