#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/input/InputSource.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {

class EventTrigger;
class GameObject;
class Graphic;
class ScrollRect;
class Scrollbar;
class Selectable;

/*
 * Turns the frame's pointer, wheel and navigation input into presses, clicks,
 * drags and focus moves. One is current (the last switched on); it runs in its
 * Update, after laying the interface out again so that hits match what the
 * tree holds at that moment.
 *
 * Pointers: a press goes to the topmost raycast target under the pointer, in
 * drawing order (later canvases and later siblings first, clipped by masks);
 * from there the nearest object up the parents with a control or an event
 * trigger takes it, so a target with neither (a blocker) swallows it. A press
 * selects an interactable control and clears the selection otherwise. A
 * release over the same control clicks it, unless the pointer moved
 * `dragThreshold` pixels first: then it drags the nearest scroll view or
 * scrollbar above the pressed object instead. The wheel scrolls the scroll view
 * under the mouse.
 * Navigation: a direction moves the focus from the selected control (see
 * Selectable), Tab on to the next one in reading order; submit clicks the
 * selected button; cancel does nothing here (the game reads its back key
 * itself). A selected control that is not shown (under a switched-off canvas)
 * takes neither. With nothing to move from (no selection, or one out of
 * sight or out of reach), the first direction, Tab or submit only puts the
 * focus on the control `defaultSelection` names, when it can be reached.
 * A pointer press puts the focus out of show (`focusShown`); the next key
 * then only shows it where it is (or gives it to the default) and moves or
 * presses nothing.
 */
class EventSystem : public UIBehaviour {
  public:
    static inline EventSystem* current = nullptr;
    // Rises whenever a different event system becomes current.
    static inline std::uint64_t currentChanges = 0;

    float dragThreshold = 10.0f;  // pixels
    // The control the screen gives the focus to when a key finds none, asked
    // at that moment; the game sets it (empty: the key does nothing).
    static inline std::function<GameObject*()> defaultSelection;
    // Whether the focus is on show: set by every navigation key, cleared by a
    // pointer press.
    bool focusShown = true;

    GameObject* currentSelectedGameObject() const { return selected_; }
    // Null clears the selection. The object must outlive its selection unless
    // it carries a control (a control that goes clears it).
    void SetSelectedGameObject(GameObject* object);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Called by a control or trigger as it is switched off, so no pointer
    // keeps a press or hover on it.
    void Forget(const Selectable* control);
    void Forget(const EventTrigger* trigger);
    void Forget(const ScrollRect* view);

  private:
    friend class Selectable;
    struct Pointer {
        int id = -1;
        bool down = false;
        bool dragging = false;
        Vector2 pressPosition, lastPosition;
        Selectable* pressed = nullptr;
        EventTrigger* pressedTrigger = nullptr;
        ScrollRect* dragScroll = nullptr;
        Scrollbar* dragBar = nullptr;
        Selectable* hovered = nullptr;
        EventTrigger* hoveredTrigger = nullptr;
    };
    struct Handlers {
        GameObject* object = nullptr;  // nearest object with a control or a trigger
        Selectable* control = nullptr;
        EventTrigger* trigger = nullptr;
    };

    Pointer* PointerFor(int id);
    Handlers PressHandlersOf(GameObject* hit) const;
    void Hover(Pointer& p, GameObject* hit);
    void PointerDown(Pointer& p, Vector2 at);
    void PointerMove(Pointer& p, Vector2 at);
    void PointerUp(Pointer& p, Vector2 at);
    void Drag(Pointer& p, Vector2 delta);
    void Scroll(Vector2 at, float notches);
    void Navigate(NavigationAction action);
    // Puts the focus on the screen's default control; false when there is none
    // within reach.
    bool TakeDefaultSelection();
    GameObject* HitObject(Vector2 at) const;

    GameObject* selected_ = nullptr;
    std::array<Pointer, 10> pointers_{};
};

}  // namespace Platform
