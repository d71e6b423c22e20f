#include "platform/ui/Image.h"

namespace Platform {

void Image::SetFillAmount(float amount) {
    // Written so that NaN fails both tests and lands on 0.
    fillAmount_ = amount >= 0.0f ? (amount <= 1.0f ? amount : 1.0f) : 0.0f;
}

}  // namespace Platform
