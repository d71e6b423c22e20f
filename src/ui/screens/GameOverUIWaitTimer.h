#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

// The continue panel after a death. For now its countdown state, which the
// dying state polls.
class GameOverUIWaitTimer : public Platform::Component {
  public:
    enum class CountDown : int { NotStarted = -1, Started = 1, Paused = 2, Ended = 3 };

    CountDown countDownState = CountDown::NotStarted;

    void OnEnable() override;
};

}  // namespace Vellicor
