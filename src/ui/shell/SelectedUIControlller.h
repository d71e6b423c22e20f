#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace Platform {
class EventSystem;
class GameObject;
class Transform;
}  // namespace Platform

namespace Vellicor {

class DefaultSelectable;

/*
 * The TV remote's focus: the device test the whole game asks, the focus frame
 * drawn around the control the event system has selected, and the stack of
 * panels (DefaultSelectable) whose default control takes the selection when a
 * panel opens and again when the panel above it closes.
 *
 * One lives from the splash on (a later copy removes itself). On a TV its
 * per-frame step moves the frame after the selection; elsewhere the frame
 * follows only while the keyboard drives the focus (from a direction, Tab or
 * Return until the next press of a pointer), so the mouse and touch never see
 * it. On every device a key that finds no focus gives it to the screen's
 * default control (the top panel's default within reach, else the first
 * control within reach in reading order); on a TV the focus never stays empty.
 */
class SelectedUIControlller : public Platform::Component {
  public:
    static inline SelectedUIControlller* instance = nullptr;

    // True on a TV device: the model, upper-cased, names the maker and a TV model prefix.
    static bool AmazonTvChecker();

    // The event system last seen by the per-frame step; compared, never read through.
    Platform::EventSystem* eventSystem = nullptr;
    // The focus frame: a root rectangle with a canvas of its own whose first
    // child is the visible border.
    Platform::Template selectionUI;
    Platform::GameObject* selectionUIInstance = nullptr;
    // While set on a TV the frame stays where it is as the selection moves.
    bool isInGame = false;
    // The panel stack; the last is the top.
    std::vector<DefaultSelectable*> defaultSelectablesStack;

    // The control the frame is attached to. Setting it attaches the frame to
    // the control, or takes it off when none.
    Platform::GameObject* SelectedUI() const { return selectedUI; }
    void SetSelectedUI(Platform::GameObject* value);

    // Attaches and fits the frame to a control (on a scrollbar, to its handle).
    void AssginSelectionUI(Platform::Transform* parent);
    // Detaches the frame and switches it off.
    void UnassignSelectionUI();
    // Makes `selected` (or none) the current event system's selection, unless it is already.
    static void UpdatedSelectionToEventSystem(Platform::GameObject* selected);
    // Pushes a panel and selects its default control. The flag is not used.
    void AddToSelectableStake(DefaultSelectable* defaultSelectable, bool shouldAwaitActivation);
    // Takes a panel off; when it was the top, the new top's default is selected.
    void RemoveFromSelectableStake(DefaultSelectable* defaultSelectable);
    // The top panel's object, or none.
    Platform::GameObject* ReturnTopPanel() const;
    // The frame's canvas's sorting order (the splash raises it over its consent notice).
    void CanvasOrderChanger(int sortOrder);
    void RemoveSelectionFromEventSystem();
    // Waits frame by frame for the top panel's default control to be shown, then selects it.
    Platform::Routine ActivationAwaiter();
    // One frame later the frame draws over the control it surrounds.
    Platform::Routine WaitOneFrame();

    // The control a key that finds no focus gives it to (see above), or none.
    Platform::GameObject* DefaultControl();
    // Called by the frame as it goes with whatever held it.
    void FrameGone(const Platform::GameObject* frame);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // Whether the object carries a control that is switched on now: the only
    // test that never reads through a pointer to an object already gone.
    bool IsLiveControl(const Platform::GameObject* object) const;
    bool FrameFollows() const;
    void FollowNow();

    void ApplyFrameOrder();

    Platform::GameObject* selectedUI = nullptr;
    bool keyboardDriven_ = false;
    int frameSortingOrder_ = -1;  // set by CanvasOrderChanger; below zero: the template's
};

}  // namespace Vellicor
