#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Plays, from its start, fifty fills from 0 to 1 one after another, writing
// each step's percentage to the log. It drives no vibration.
class HapticTester : public Platform::Component {
  public:
    void Start() override;

    // One step a frame: the amount grows by 0.025 while it is at most
    // `finalAmount`, and each whole percentage up to 100 is written.
    Platform::Routine AnimateFillAmount(float initialAmount, float finalAmount, bool hasPercentage);

  private:
    Platform::Routine FillFiftyTimes();
};
