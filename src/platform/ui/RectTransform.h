#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIGeometry.h"

namespace Platform {

class Canvas;
class Graphic;
class LayoutGroup;
class Mask;
class ShineEffect;
class Transform;

/*
 * The rectangle of an interface object, placed inside its parent's rectangle.
 *
 * The anchors are fractions of the parent's rectangle; the object's own size
 * is the span between them plus `sizeDelta`, and its pivot sits at the point
 * between the anchors (interpolated by the pivot) plus `anchoredPosition`. A
 * root canvas fills the window; the window's pixels are the interface's world
 * space, origin at the bottom left, y up. Scale and the z rotation turn about
 * the pivot. An object under a canvas without a RectTransform ends the tree:
 * neither it nor its children are laid out or drawn.
 *
 * The queries below compute the answer from the current values up the parent
 * chain; the per-frame layout computes the same top-down and caches it.
 */
class RectTransform final : public UIBehaviour {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector3 localScale{1.0f, 1.0f, 1.0f};  // z is not used
    float localRotationZ = 0.0f;           // degrees, counter-clockwise

    ~RectTransform() override;

    // The lower left and upper right corners relative to the anchors. Setting
    // one moves that corner and keeps the other.
    Vector2 offsetMin() const { return anchoredPosition - Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Scale(sizeDelta, Vector2::one - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors at the parent's corners and no offsets: the parent's rectangle.
    void Stretch();
    // Makes the size along `axis` equal `size` without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own space, relative to the pivot.
    Rect rect() const;
    // From this rectangle's own space to window pixels.
    UIAffine localToWorld() const;
    Vector2 worldPosition() const { return localToWorld().Apply(Vector2::zero); }
    Vector2 LocalToWorldPoint(Vector2 local) const { return localToWorld().Apply(local); }
    // The window point in this rectangle's own space (relative to the pivot).
    Vector2 WorldToLocalPoint(Vector2 world) const;
    Vector2 LocalToWorldVector(Vector2 local) const { return localToWorld().ApplyVector(local); }
    Vector2 WorldToLocalVector(Vector2 world) const;
    // The window-pixel bounds of the rectangle.
    Rect worldRect() const { return localToWorld().Bounds(rect()); }

    // The rectangle of the parent object, when it has one.
    RectTransform* parentRect() const;

    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

  private:
    friend class UIModule;
    friend class LayoutGroup;
    friend class Selectable;

    struct Child {
        Transform* transform;
        RectTransform* rect;  // null: the child is not an interface object
    };

    // Size and placement inside a parent whose own rectangle is `parent`.
    void ComputeFrame(const Rect& parent, Rect& rect, UIAffine& toParent) const;
    void Resolve(Rect& rect, UIAffine& world) const;
    // Brings the component and children caches up to date (see UIBehaviour).
    void RefreshCache();

    // --- Written by the layout, read by drawing and hit testing -------------
    Rect layoutRect_;
    UIAffine layoutWorld_;
    Rect clip_;
    bool clipped_ = false;
    std::uint64_t layoutStamp_ = 0;

    // --- Caches ---------------------------------------------------------------
    std::uint64_t cacheVersion_ = 0;
    Canvas* canvas_ = nullptr;
    Graphic* graphic_ = nullptr;
    LayoutGroup* layoutGroup_ = nullptr;
    Mask* mask_ = nullptr;
    ShineEffect* shine_ = nullptr;
    std::vector<Child> children_;
};

}  // namespace Platform
