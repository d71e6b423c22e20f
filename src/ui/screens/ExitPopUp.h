#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class Button;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

/*
 * The question the back key asks in the menu: quit ends the program (the
 * save is written after every change, so it stands as it is); stay and the
 * cross play the popup out and close it 0.8 seconds later, their buttons live
 * meanwhile. The run controller shows it.
 */
class ExitPopUp : public Platform::Component {
  public:
    Platform::Button* quitButton = nullptr;
    Platform::Button* stayButton = nullptr;
    Platform::Button* crossButton = nullptr;
    Platform::UIAnimator* exitPopupAnim = nullptr;

    void OnEnable() override;
    void Start() override;

    void QuitButtonPressed();
    void StayButtonPressed();

  private:
    Platform::Routine CloseAfterAnimation();
};

}  // namespace Vellicor
