#pragma once

#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor::New {

// A second TV focus controller that nothing creates. For now only its device
// test, which the second collision component asks; it is the live test.
class SelectedUIControlller {
  public:
    static bool AmazonTvChecker() { return Vellicor::SelectedUIControlller::AmazonTvChecker(); }
};

}  // namespace Vellicor::New
