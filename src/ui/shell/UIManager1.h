#pragma once

#include "ui/shell/UIManager.h"

namespace Vellicor {

/*
 * A second UI manager, which the game scene does not carry: the live one with
 * a remote-control help button on the navigation bar, shown on a TV only, and
 * a log line when a return to the menu opens no achievement. It keeps its own
 * instance and works on its own panels; the ad service's answers stay with the
 * live manager, and its gift popups, being the live ones, report to it.
 */
class UIManager1 : public UIManager {
  public:
    static inline UIManager1* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void NavigationButtonsAddEvents() override;
    void ControllerInfoButtonPressed(bool buttonSound);

  protected:
    void OnNoAchievementShown() override;
};

}  // namespace Vellicor
