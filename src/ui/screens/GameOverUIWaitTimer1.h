#pragma once

#include "ui/screens/GameOverUIWaitTimer.h"

namespace Vellicor {

/*
 * A second continue panel, which the game does not use: the live one without
 * the ad service. Its video button holds the countdown and sends the press
 * event but asks for no video, and no ad answer reaches it, so nothing here
 * starts the countdown again (the gem continue still works).
 */
class GameOverUIWaitTimer1 : public GameOverUIWaitTimer {
  public:
    using CountDown = GameOverUIWaitTimer::CountDown;

    void Awake() override { AddButtonEvents(); }
    void OnDestroy() override {}

    void ContinueButtonWithAd_Pressed() override { HoldForContinueVideo(); }
};

}  // namespace Vellicor
