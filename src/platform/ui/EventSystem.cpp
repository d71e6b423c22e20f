/*
 * Turns the frame's input into state on pointer slots, controls and triggers. Update lays the
 * interface out once, then feeds in pointer events, the wheel and navigation keys, in that order.
 * A press records in its slot what it hit; moves and the release read that back to tell a drag
 * from a click, and the release resets the slot. Hovering, pressing and releasing share one walk
 * up the parents, PressHandlersOf. The slots hold raw pointers, so controls, triggers and scroll
 * views have to be forgotten before they go.
 */
#include "platform/ui/EventSystem.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIModule.h"

namespace Platform {

void EventSystem::OnEnable() {
    if (current != this) {
        current = this;
        ++currentChanges;
    }
}

void EventSystem::OnDisable() {
    // Wiping the slots drops any press in progress, so a release that comes later finds nothing
    // pressed and clicks nothing.
    for (Pointer& p : pointers_)
        p = Pointer{};
    selected_ = nullptr;
    // A system that has already been replaced must leave its successor in place.
    if (current == this) {
        current = nullptr;
        ++currentChanges;
    }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    selected_ = object;
}

void EventSystem::Forget(const Selectable* control) {
    for (Pointer& p : pointers_) {
        if (p.pressed == control)
            p.pressed = nullptr;
        if (p.hovered == control)
            p.hovered = nullptr;
        // A slot has a scrollbar or a scroll view to drag, never both, so losing the bar ends the
        // drag.
        if (p.dragBar == control) {
            p.dragBar = nullptr;
            p.dragging = false;
        }
    }
}

void EventSystem::Forget(const EventTrigger* trigger) {
    for (Pointer& p : pointers_) {
        if (p.pressedTrigger == trigger)
            p.pressedTrigger = nullptr;
        if (p.hoveredTrigger == trigger)
            p.hoveredTrigger = nullptr;
    }
}

void EventSystem::Forget(const ScrollRect* view) {
    for (Pointer& p : pointers_) {
        if (p.dragScroll == view) {
            p.dragScroll = nullptr;
            p.dragging = false;
        }
    }
}

void EventSystem::Update() {
    if (current != this)
        return;
    const std::vector<PointerEvent>& events = Input::pointerEvents();
    const std::vector<NavigationAction>& actions = Input::navigationActions();
    const float wheel = Input::scrollDelta();
    // A frame without input skips the layout pass as well.
    if (events.empty() && actions.empty() && wheel == 0.0f)
        return;
    module().Layout();
    for (const PointerEvent& e : events) {
        Pointer* p = PointerFor(e.id);
        if (p == nullptr)
            continue;
        switch (e.phase) {
            case PointerPhase::Down:
                focusShown = false;
                PointerDown(*p, e.position);
                break;
            case PointerPhase::Move:
                PointerMove(*p, e.position);
                break;
            case PointerPhase::Up:
                PointerUp(*p, e.position);
                break;
        }
    }
    if (wheel != 0.0f)
        Scroll(Input::mousePosition(), wheel);
    for (NavigationAction a : actions)
        Navigate(a);
}

// Looks through all slots for this id before claiming the first free one, whose id is below zero.
// With ten pointers followed, an eleventh gets null and Update drops its events.
EventSystem::Pointer* EventSystem::PointerFor(int id) {
    Pointer* free = nullptr;
    for (Pointer& p : pointers_) {
        if (p.id == id)
            return &p;
        if (free == nullptr && p.id < 0)
            free = &p;
    }
    if (free != nullptr)
        free->id = id;
    return free;  // null: more fingers than are followed
}

GameObject* EventSystem::HitObject(Vector2 at) const {
    const Graphic* hit = module().Raycast(at);
    return hit != nullptr ? hit->gameObject() : nullptr;
}

// Climbs from the hit object to the first one with an enabled control or trigger; a disabled
// component counts as absent and the climb goes on. Both results come from that one object, so a
// button on a child hides a trigger on its parent.
EventSystem::Handlers EventSystem::PressHandlersOf(GameObject* hit) const {
    Handlers h;
    for (Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        GameObject* go = t->gameObject();
        h.control = go->GetComponent<Selectable>();
        h.trigger = go->GetComponent<EventTrigger>();
        if (h.control != nullptr && !h.control->isActiveAndEnabled())
            h.control = nullptr;
        if (h.trigger != nullptr && !h.trigger->isActiveAndEnabled())
            h.trigger = nullptr;
        if (h.control != nullptr || h.trigger != nullptr) {
            h.object = go;
            return h;
        }
    }
    return Handlers{};
}

void EventSystem::Hover(Pointer& p, GameObject* hit) {
    const Handlers h = PressHandlersOf(hit);
    if (h.control != p.hovered) {
        if (p.hovered != nullptr)
            p.hovered->hovered_ = false;
        p.hovered = h.control;
        if (p.hovered != nullptr)
            p.hovered->hovered_ = true;
    }
    if (h.trigger != p.hoveredTrigger) {
        EventTrigger* left = p.hoveredTrigger;
        // The slot is updated before the exit listeners run and read again afterwards. If one of
        // them switches the new trigger off, Forget clears the slot and no enter event follows.
        p.hoveredTrigger = h.trigger;
        if (left != nullptr)
            left->pointerExit.Invoke();
        if (p.hoveredTrigger != nullptr)
            p.hoveredTrigger->pointerEnter.Invoke();
    }
}

void EventSystem::PointerDown(Pointer& p, Vector2 at) {
    GameObject* hit = HitObject(at);
    Hover(p, hit);
    // Looked up again after Hover, because its listeners may have switched a control or trigger
    // off.
    const Handlers h = PressHandlersOf(hit);
    p.down = true;
    p.dragging = false;
    p.pressPosition = at;
    p.lastPosition = at;
    p.pressed = h.control;
    p.pressedTrigger = h.trigger;
    p.dragScroll = nullptr;
    p.dragBar = nullptr;
    // The drag target is found apart from the pressed control, so a button inside a scroll view
    // can take the press while the view stands ready to be dragged. The nearest usable scrollbar
    // or view ends the search.
    for (Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        GameObject* go = t->gameObject();
        if (auto* bar = go->GetComponent<Scrollbar>(); bar != nullptr && bar->IsInteractable()) {
            p.dragBar = bar;
            break;
        }
        if (auto* view = go->GetComponent<ScrollRect>(); view && view->isActiveAndEnabled()) {
            p.dragScroll = view;
            break;
        }
    }

    // A control that is disabled or has navigation mode None takes no focus. Pressing it leaves
    // the selection alone if it is already the selected object, and clears it otherwise.
    if (h.control != nullptr && h.control->IsInteractable() &&
        h.control->navigation.mode != Selectable::Navigation::Mode::None) {
        SetSelectedGameObject(h.object);
    } else if (h.object != selected_) {
        SetSelectedGameObject(nullptr);
    }
    if (p.pressed != nullptr && p.pressed->IsInteractable())
        p.pressed->pressed_ = true;
    if (p.pressedTrigger != nullptr)
        p.pressedTrigger->pointerDown.Invoke();
}

void EventSystem::Drag(Pointer& p, Vector2 delta) {
    if (p.dragBar != nullptr)
        p.dragBar->OnDrag(delta);
    else if (p.dragScroll != nullptr)
        p.dragScroll->OnDrag(delta);
}

void EventSystem::PointerMove(Pointer& p, Vector2 at) {
    Hover(p, HitObject(at));
    if (!p.down)
        return;
    // Distance is measured from the press point, so small steps add up. With a threshold of 10, a
    // press at x 100 moved to 104, 108 and 110 starts dragging at 110, and the first drag delta is
    // 2, the last step alone.
    if (!p.dragging && (p.dragBar != nullptr || p.dragScroll != nullptr) &&
        Vector2::Distance(at, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        // A drag is no click: the pressed control lets go.
        if (p.pressed != nullptr)
            p.pressed->pressed_ = false;
    }
    if (p.dragging)
        Drag(p, at - p.lastPosition);
    p.lastPosition = at;
}

void EventSystem::PointerUp(Pointer& p, Vector2 at) {
    GameObject* hit = HitObject(at);
    if (p.down) {
        // Movement since the last move event still belongs to the drag.
        if (p.dragging)
            Drag(p, at - p.lastPosition);
        Selectable* pressed = p.pressed;
        EventTrigger* trigger = p.pressedTrigger;
        // Worked out before the slot is cleared below, since it needs the pressed control and the
        // dragging flag.
        const bool click =
            !p.dragging && pressed != nullptr && PressHandlersOf(hit).control == pressed;
        if (pressed != nullptr)
            pressed->pressed_ = false;
        // The press is cleared before pointerUp and the click run, so their listeners find none
        // still held in this slot.
        p.down = false;
        p.pressed = nullptr;
        p.pressedTrigger = nullptr;
        if (trigger != nullptr)
            trigger->pointerUp.Invoke();
        if (click) {
            if (auto* button = dynamic_cast<Button*>(pressed))
                button->Click();
        }
    }
    // A lifted finger leaves whatever it was over.
    Hover(p, nullptr);
    // The default id of -1 frees the slot for another pointer.
    p = Pointer{};
}

// The nearest enabled scroll view above the hit object takes the wheel, and the climb stops there,
// so outer views get nothing.
void EventSystem::Scroll(Vector2 at, float notches) {
    GameObject* hit = HitObject(at);
    for (Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (auto* view = t->gameObject()->GetComponent<ScrollRect>();
            view != nullptr && view->isActiveAndEnabled()) {
            view->OnScroll(notches);
            return;
        }
    }
}

void EventSystem::Navigate(NavigationAction action) {
    // Leaves before focusShown is touched, so cancel does not bring the focus on show.
    if (action == NavigationAction::Cancel)
        return;
    // Sets the flag but keeps its old value, which tells below whether this key is the one that
    // brings the focus back.
    const bool wasShown = std::exchange(focusShown, true);
    auto* control = selected_ != nullptr && selected_->activeInHierarchy()
                        ? selected_->GetComponent<Selectable>()
                        : nullptr;
    // A control out of sight (its canvas switched off) is neither pressed nor
    // left: the focus waits there until a screen moves it, or until the
    // screen's default takes it.
    if (control == nullptr || !control->isActiveAndEnabled() ||
        !module().IsShown(*control->rectTransform())) {
        TakeDefaultSelection();
        return;
    }
    // A direction or Tab on a disabled control goes to the default first. If that cannot be
    // reached, the move carries on from the disabled control.
    if (!control->IsInteractable() && action != NavigationAction::Submit &&
        TakeDefaultSelection())
        return;
    // An unreachable control does not use the key up; the key goes on to act from it.
    if (!wasShown && module().IsReachable(*control))
        return;  // the key shows where the focus is
    MoveDirection direction = MoveDirection::Left;
    switch (action) {
        case NavigationAction::Submit:
            if (auto* button = dynamic_cast<Button*>(control))
                button->Click();
            return;
        case NavigationAction::Cancel:
            return;
        case NavigationAction::Next:
            if (Selectable* next = control->FindNext(); next != nullptr)
                SetSelectedGameObject(next->gameObject());
            return;
        case NavigationAction::MoveLeft:
            direction = MoveDirection::Left;
            break;
        case NavigationAction::MoveRight:
            direction = MoveDirection::Right;
            break;
        case NavigationAction::MoveUp:
            direction = MoveDirection::Up;
            break;
        case NavigationAction::MoveDown:
            direction = MoveDirection::Down;
            break;
    }
    Selectable* next = control->OnMove(direction);
    // Without an enabled neighbour the focus stays where it is.
    if (next != nullptr && next->isActiveAndEnabled())
        SetSelectedGameObject(next->gameObject());
}

// Asks for the default afresh on each call. The pick must be active, carry a control and be
// reachable, or the selection stays unchanged.
bool EventSystem::TakeDefaultSelection() {
    if (!defaultSelection)
        return false;
    GameObject* pick = defaultSelection();
    auto* control = pick != nullptr && pick->activeInHierarchy() ? pick->GetComponent<Selectable>()
                                                                 : nullptr;
    if (control == nullptr || !module().IsReachable(*control))
        return false;
    SetSelectedGameObject(pick);
    return true;
}

}  // namespace Platform
