#include "platform/services/AndroidBridge.h"

#include <utility>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/Device.h"
#include "platform/services/ToastView.h"

namespace Platform {

void AndroidBridge::ShowToast(std::string text) {
    MainThreadQueue::Post([text = std::move(text)] {
        constexpr std::size_t kKept = 32;
        if (toastsShown_.size() >= kKept)
            toastsShown_.erase(toastsShown_.begin());
        toastsShown_.push_back(text);
        if (toastView_ != nullptr)
            toastView_->ShowToast(text);
    });
}

int AndroidBridge::sdkInt() {
    return Device::platformLevel();
}

}  // namespace Platform
