#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
}

namespace Vellicor {

/*
 * The pause panel. Its creation step gives its two buttons actions of their
 * own, which run before the paused state's (the pause interface binds those
 * on each pause); the run flow's first resume takes every listener off, the
 * panel's own included, so from then on only the paused state's run.
 */
class PauseUIController : public Platform::Component {
  public:
    Platform::Button* resumeButton = nullptr;
    Platform::Button* backToHomeButton = nullptr;

    void Awake() override;

    void ResumeGame();
    // The panel goes; the menu is laid out unless the paused state's own
    // main-menu action, bound to the same button, leads there.
    void BackToMainMenu();
};

}  // namespace Vellicor
