#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

class GameObject;
class RectTransform;
class Scrollbar;
class Transform;

/*
 * A scroll view: `content` moves inside `viewport` (the view's own rectangle
 * when none is set) and never leaves it: its edges stay outside the
 * viewport's, and content smaller than the viewport rests at the top left.
 * The normalized position is 0..1 per axis, 0 at the left and the bottom, 1 at
 * the right and the top, so a vertical 1 shows the top of the list. A pointer
 * drag moves the content with the pointer, the wheel by `scrollSensitivity`
 * canvas units a notch (away from the user shows what lies above). Every change
 * of the position raises onValueChanged once, with the new position.
 * Keys: when the focus, on show (EventSystem::focusShown), moves to a control
 * of the list, the list scrolls the least that brings it whole into view; the
 * arrows walk a list's controls wherever it has scrolled them (Selectable).
 * A linked scrollbar set to AutoHide is switched off while the list fits.
 */
class ScrollRect : public UIBehaviour {
  public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30.0f;
    enum class ScrollbarVisibility { Permanent, AutoHide };
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    UIEvent<Vector2> onValueChanged;

    // The viewport, or the view's own rectangle when none is set.
    RectTransform* view() const;
    // The scroll view whose list holds `t` (its nearest one), or null.
    static ScrollRect* Holding(const Transform& t);
    // Whether the list can scroll `rect`'s centre into view: within the
    // viewport across every axis the list does not scroll along.
    bool CanScrollIntoView(const RectTransform& rect) const;
    // Scrolls the least that shows `rect` whole (its start when it is larger
    // than the view), along the axes the list scrolls.
    void ScrollIntoView(const RectTransform& rect);

    ~ScrollRect() override;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);

    Scrollbar* verticalScrollbar() const { return verticalScrollbar_; }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // Pointer input, in window pixels and wheel notches.
    void OnDrag(Vector2 deltaPixels);
    void OnScroll(float notches);

    void Start() override;
    void OnDisable() override;
    // Keeps the content inside after its size changed, moves the bar with it.
    void LateUpdate() override;

  private:
    friend class Scrollbar;
    struct Span {
        float contentMin, contentSize, viewMin, viewSize;
    };
    bool Measure(int axis, Span& out) const;
    float Normalized(int axis) const;
    // Moves the content by `delta` in the viewport's own units, then clamps it.
    void MoveContent(Vector2 delta);
    void SetAxis(int axis, float position);
    void Clamp();
    void Notify();
    void FollowScrollbar(float value);

    Scrollbar* verticalScrollbar_ = nullptr;
    Vector2 lastNotified_{-1.0f, -1.0f};
    // The selection last seen; compared, never read through.
    const GameObject* followed_ = nullptr;
};

}  // namespace Platform
