#pragma once

#include <string>

namespace Platform {

// Where the Android bridge's short messages appear: the desktop's overlay.
class ToastView {
  public:
    virtual ~ToastView() = default;
    virtual void ShowToast(const std::string& text) = 0;
};

}  // namespace Platform
