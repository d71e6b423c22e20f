#include "ui/shell/SelectedUIControlller.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/services/Device.h"

namespace Vellicor {

bool SelectedUIControlller::AmazonTvChecker() {
    std::string model = Platform::Device::model();
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool tvPrefix =
        model.find("AFT") != std::string::npos || model.find("ATF") != std::string::npos;
    return tvPrefix && model.find("AMAZON") != std::string::npos;
}

}  // namespace Vellicor
