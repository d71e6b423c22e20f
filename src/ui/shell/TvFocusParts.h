#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Platform

namespace Vellicor {

// On a control: while the home panel is the top of the focus stack, the
// control takes the selection as it is shown.
class SetDefaultButton : public Platform::Component {
  public:
    void OnEnable() override;
};

// On a scroll view: only the buttons whose point lies inside the viewport
// stay interactable, so a focus never rests on one scrolled out of sight.
// On every device.
class ScrollFixForTv : public Platform::Component {
  public:
    Platform::ScrollRect* scrollRect = nullptr;
    Platform::RectTransform* mask = nullptr;  // the visible viewport
    Platform::GameObject* content = nullptr;  // holds the list
    std::vector<Platform::Button*> buttons;   // gathered from `content`
    bool isOnEnable = false;                  // gather at every enable, not once at start

    void Start() override;
    void OnEnable() override;
    void CheckIfInteractible(Platform::Vector2 position);
    void ReAdjustScrollrect() { CheckIfInteractible(Platform::Vector2::zero); }

  private:
    void Gather();
};

// On a canvas shown only on a TV.
class TV_UI_Selector : public Platform::Component {
  public:
    void Awake() override;
};

}  // namespace Vellicor

// A component the scene may carry; its steps do nothing.
class TV_Navigation : public Platform::Component {
  public:
    void Start() override {}
};
