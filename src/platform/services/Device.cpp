#include "platform/services/Device.h"

namespace Platform {

void Device::Reset() {
    model_ = kDesktopModel;
    graphicsDeviceType_ = GraphicsDeviceType::OpenGLCore;
}

}  // namespace Platform
