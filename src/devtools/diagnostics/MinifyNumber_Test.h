#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Vellicor {

// Writes, from its start, one number a frame with its short form, counting up
// from 0 to 99,999,999,999: some 50 years at 60 frames a second.
class MinifyNumber_Test : public Platform::Component {
  public:
    void Start() override;
    Platform::Routine TestRoutine();
};

}  // namespace Vellicor
