#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {

class Graphic;
class Image;

enum class MoveDirection { Left, Right, Up, Down };

/*
 * A control the focus can rest on and a pointer can press. Moving the focus:
 * Explicit goes to the named neighbour (none, or a switched-off one, keeps the
 * focus where it is); Automatic goes to the nearest interactable control in
 * that direction among those drawn this frame (Horizontal and Vertical only
 * along their axis, None never leaves and is never chosen). Nearest weighs
 * straightness and distance as the focus of a TV remote should: the score of
 * a candidate is dot(direction, offset) / |offset|^2, measured from the edge of
 * this control toward the candidate's centre. From a control of a scroll
 * view's list, the list's other controls are candidates wherever it has
 * scrolled them, and are preferred to anything outside it; from elsewhere a
 * control scrolled out of view counts where its list's window lies in the
 * direction (unless something covers the window there), weighed at its own
 * distance.
 * The target graphic takes the state's tint: disabled, pressed, selected or
 * hovered.
 */
class Selectable : public UIBehaviour {
  public:
    struct Navigation {
        enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
        Mode mode = Mode::Automatic;
        // Explicit neighbours; a neighbour must outlive this control's use of it.
        Selectable* selectOnUp = nullptr;
        Selectable* selectOnDown = nullptr;
        Selectable* selectOnLeft = nullptr;
        Selectable* selectOnRight = nullptr;
    };

    static constexpr Color kNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kHighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    static constexpr Color kPressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr Color kSelectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    static constexpr Color kDisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable = true;
    Navigation navigation;

    ~Selectable() override;

    // Shown, enabled and interactable.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    Graphic* targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* image() const;

    // The control the focus goes to from here, or null. Only controls that a
    // pointer could press where they stand are chosen (UIModule::IsReachable).
    Selectable* FindSelectable(MoveDirection direction) const;
    // The control Tab goes to: the next reachable one in reading order (rows
    // from the top, each from the left), after the last the first; null when
    // there is no other.
    Selectable* FindNext() const;
    // The focus is on this control and a direction key is pressed: returns the
    // control that takes the focus (null: it stays).
    virtual Selectable* OnMove(MoveDirection direction);

    // The tint the target graphic takes now.
    Color StateTint() const;

    // Makes room among the control's children for the focus frame that a
    // focused control carries, so that moving the focus allocates nothing.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class EventSystem;
    friend class Graphic;
    Graphic* targetGraphic_ = nullptr;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace Platform
