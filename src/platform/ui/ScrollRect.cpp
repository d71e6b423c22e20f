/*
 * Scrolls by shifting the content's `anchoredPosition`; the normalized position is not stored but
 * measured from the two rectangles when asked for. Drags, the wheel, the setters and the scrollbar
 * all move the content, clamp it, and finish in Notify, which updates the bar and raises the event
 * if the position changed. LateUpdate repeats the clamp and Notify each frame, which picks up
 * content that was resized or moved from elsewhere.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace Platform {

// View and bar hold bare pointers to each other, so whichever is destroyed first clears the
// other's.
ScrollRect::~ScrollRect() {
    if (verticalScrollbar_ != nullptr)
        verticalScrollbar_->scrollRect_ = nullptr;
}

RectTransform* ScrollRect::view() const {
    return viewport != nullptr ? viewport : rectTransform();
}

bool ScrollRect::Measure(int axis, Span& out) const {
    const RectTransform* v = view();
    if (content == nullptr || v == nullptr)
        return false;
    const Rect viewRect = v->rect();
    // The content's corners in the viewport's own space.
    const Rect c = content->rect();
    const Vector2 a = v->WorldToLocalPoint(content->LocalToWorldPoint(c.min()));
    const Vector2 b = v->WorldToLocalPoint(content->LocalToWorldPoint(c.max()));
    // Rotation or a negative scale can swap the two corners, hence the minimum and the absolute
    // difference.
    out.contentMin = std::min(a[axis], b[axis]);
    out.contentSize = std::fabs(b[axis] - a[axis]);
    out.viewMin = viewRect.min()[axis];
    out.viewSize = viewRect.size()[axis];
    return true;
}

float ScrollRect::Normalized(int axis) const {
    Span s{};
    if (!Measure(axis, s))
        return axis == 1 ? 1.0f : 0.0f;
    // The length that does not fit. When all of it fits, the result is 1 for vertical and 0 for
    // horizontal, matching the top left rest in Clamp.
    const float hidden = s.contentSize - s.viewSize;
    if (hidden <= 0.0f)
        return axis == 1 ? 1.0f : 0.0f;
    // With the view from -200 to 200 and content 1000 long starting at -800, this is (-200 + 800)
    // / 600 = 1: the top is showing.
    return Mathf::Clamp01((s.viewMin - s.contentMin) / hidden);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {Normalized(0), Normalized(1)};
}

// Does not clamp by itself: Clamp moves the content through here too, and the other callers run
// Clamp afterwards.
void ScrollRect::MoveContent(Vector2 delta) {
    if (content == nullptr)
        return;
    // From viewport units to the units of the content's parent.
    const Vector2 world = view()->LocalToWorldVector(delta);
    const RectTransform* parent = content->parentRect();
    content->anchoredPosition += parent != nullptr ? parent->WorldToLocalVector(world) : world;
}

void ScrollRect::Clamp() {
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        Span s{};
        if (!Measure(axis, s))
            return;
        const float hidden = s.contentSize - s.viewSize;
        float target = s.contentMin;
        // Content 300 tall in a view from -200 to 200 gets -200 + 400 - 300 = -100, so its top
        // edge meets the view's at 200.
        if (hidden <= 0.0f)  // rests at the start: the left, the top
            target = axis == 0 ? s.viewMin : s.viewMin + s.viewSize - s.contentSize;
        else
            target = std::clamp(s.contentMin, s.viewMin - hidden, s.viewMin);
        // The tolerance keeps rounding noise from nudging resting content every frame.
        if (std::fabs(target - s.contentMin) > 1e-4f) {
            Vector2 d = Vector2::zero;
            d[axis] = target - s.contentMin;
            MoveContent(d);
        }
    }
}

void ScrollRect::SetAxis(int axis, float position) {
    Span s{};
    if (!Measure(axis, s))
        return;
    // NaN is caught first and becomes 0, the left or the bottom.
    const float n = std::isnan(position) ? 0.0f : Mathf::Clamp01(position);
    const float hidden = s.contentSize - s.viewSize;
    if (hidden > 0.0f) {
        Vector2 d = Vector2::zero;
        // The inverse of Normalized: with `viewMin` -200, 600 hidden and `n` 0.25, the content's
        // start goes to -350.
        d[axis] = (s.viewMin - n * hidden) - s.contentMin;
        MoveContent(d);
    }
    Clamp();
}

// Both axes are set before the single Notify, so listeners get one event with the final position.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
    Notify();
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetAxis(1, position);
    Notify();
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetAxis(0, position);
    Notify();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (verticalScrollbar_ != nullptr)
        verticalScrollbar_->scrollRect_ = nullptr;
    verticalScrollbar_ = scrollbar;
    if (scrollbar != nullptr)
        scrollbar->scrollRect_ = this;
    Notify();
}

// Notify writes the position back to the bar with its notification off, which keeps the two from
// calling each other in a loop.
void ScrollRect::FollowScrollbar(float value) {
    SetAxis(1, value);
    Notify();
}

void ScrollRect::OnDrag(Vector2 deltaPixels) {
    // Pixels become view units, so the content keeps pace with the pointer under any canvas scale.
    Vector2 d = view()->WorldToLocalVector(deltaPixels);
    if (!horizontal)
        d.x = 0.0f;
    if (!vertical)
        d.y = 0.0f;
    MoveContent(d);
    Clamp();
    Notify();
}

void ScrollRect::OnScroll(float notches) {
    // A positive notch moves the content down, which shows what lies above.
    Vector2 d(0.0f, -notches * scrollSensitivity);
    if (!vertical) {
        // A horizontal view scrolls sideways with the wheel.
        d = {notches * scrollSensitivity, 0.0f};
        if (!horizontal)
            return;
    }
    MoveContent(d);
    Clamp();
    Notify();
}

void ScrollRect::Start() {
    // Records the starting position, so that it does not count as a change at the first
    // LateUpdate.
    lastNotified_ = normalizedPosition();
}

void ScrollRect::OnDisable() {
    if (EventSystem::current != nullptr)
        EventSystem::current->Forget(this);
}

// Only an enabled view whose `content` is or contains `t` counts; a control beside the content,
// such as the view's own scrollbar, is passed over and the search goes on upwards.
ScrollRect* ScrollRect::Holding(const Transform& t) {
    for (const Transform* up = t.parent(); up != nullptr; up = up->parent()) {
        auto* list = up->gameObject()->GetComponent<ScrollRect>();
        if (list != nullptr && list->isActiveAndEnabled() && list->content != nullptr &&
            (list->content->transform() == &t || t.IsChildOf(list->content->transform())))
            return list;
    }
    return nullptr;
}

bool ScrollRect::CanScrollIntoView(const RectTransform& rect) const {
    const RectTransform* v = view();
    if (v == nullptr)
        return false;
    const Vector2 at = v->WorldToLocalPoint(rect.LocalToWorldPoint(rect.rect().center()));
    const Rect viewRect = v->rect();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that scrolls can bring the centre in, so only the fixed axes are tested.
        if (axis == 0 ? horizontal : vertical)
            continue;
        if (at[axis] < viewRect.min()[axis] || at[axis] > viewRect.max()[axis])
            return false;
    }
    return true;
}

void ScrollRect::ScrollIntoView(const RectTransform& rect) {
    const RectTransform* v = view();
    if (v == nullptr || content == nullptr)
        return;
    const Rect r = rect.rect();
    const Vector2 a = v->WorldToLocalPoint(rect.LocalToWorldPoint(r.min()));
    const Vector2 b = v->WorldToLocalPoint(rect.LocalToWorldPoint(r.max()));
    const Rect viewRect = v->rect();
    Vector2 d = Vector2::zero;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        const float lo = std::min(a[axis], b[axis]);
        const float hi = std::max(a[axis], b[axis]);
        const float viewLo = viewRect.min()[axis];
        const float viewHi = viewRect.max()[axis];
        // For a view from -200 to 200, a row from 180 to 260 takes the last branch and moves by
        // -60, just enough to bring its upper edge in.
        if (hi - lo > viewHi - viewLo)  // larger than the view: its start, the left or the top
            d[axis] = axis == 0 ? viewLo - lo : viewHi - hi;
        else if (lo < viewLo)
            d[axis] = viewLo - lo;
        else if (hi > viewHi)
            d[axis] = viewHi - hi;
    }
    if (d.x == 0.0f && d.y == 0.0f)
        return;
    MoveContent(d);
    Clamp();
    Notify();
}

void ScrollRect::LateUpdate() {
    // The keys' focus moved onto a row of this list: show it.
    const EventSystem* events = EventSystem::current;
    const GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (selected != followed_) {
        // Remembered whether or not the list scrolls, so each new selection is followed once and
        // the user can then scroll away from it.
        followed_ = selected;
        if (selected != nullptr && events->focusShown && Holding(*selected->transform()) == this) {
            if (const auto* rect = selected->GetComponent<RectTransform>())
                ScrollIntoView(*rect);
        }
    }
    Clamp();
    Notify();
}

void ScrollRect::Notify() {
    const Vector2 now = normalizedPosition();
    if (verticalScrollbar_ != nullptr) {
        Span s{};
        if (Measure(1, s)) {
            // The handle's share of the track: a 400 view over 1000 of content gives 0.4. Ratios
            // above 1 are clamped by SetSize.
            verticalScrollbar_->SetSize(s.contentSize > 0.0f ? s.viewSize / s.contentSize : 1.0f);
            if (verticalScrollbarVisibility == ScrollbarVisibility::AutoHide) {
                // Half a unit of slack stops rounding from making the bar flicker.
                const bool needed = s.contentSize - s.viewSize > 0.5f;
                if (verticalScrollbar_->gameObject()->activeSelf() != needed)
                    verticalScrollbar_->gameObject()->SetActive(needed);
            }
        }
        verticalScrollbar_->Set(now.y, false);
    }
    if (now.x == lastNotified_.x && now.y == lastNotified_.y)
        return;
    // Stored before the event, so a listener that moves the list again compares against this
    // position and does not raise it twice.
    lastNotified_ = now;
    onValueChanged.Invoke(now);
}

}  // namespace Platform
