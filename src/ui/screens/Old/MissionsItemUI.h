#pragma once

#include "platform/core/Log.h"
#include "ui/screens/MissionsItemUI.h"

namespace Vellicor::Old {

// An older missions panel, which no scene holds: the live one, saying in the
// log when its rows begin to move to the values now.
class MissionsItemUI : public Vellicor::MissionsItemUI {
  protected:
    void OnRowsAboutToUpdate() override { Platform::Log::Info("Updating current mission values"); }
};

}  // namespace Vellicor::Old
