#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

/*
 * A panel of the focus stack (SelectedUIControlller): shown, it goes on top
 * and its default control takes the selection; hidden, it comes off, and
 * when it was the top the panel below gets its default back. A panel that
 * names no control takes its first active button as it opens.
 */
class DefaultSelectable : public Platform::Component {
  public:
    // The control that takes the selection; it must lie on or under the panel.
    Platform::GameObject* defaultButtonObject = nullptr;
    // With no control named, take the panel's first active button.
    bool autoSelectIfNull = true;
    // Take whatever is selected as the panel opens.
    bool assignOriginAsDefault = false;

    // The first active button on the object or beneath it, or none.
    static Platform::GameObject* FirstActiveButton(const Platform::GameObject& panel);

    void OnEnable() override;
    void OnDisable() override;
};

// On the focus frame's root: tells the controller when the frame goes with
// the control (or panel) that held it, so that the next focus makes a new one.
class FocusFrame : public Platform::Component {
  public:
    void OnDestroy() override;
};

}  // namespace Vellicor
