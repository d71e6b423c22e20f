#include "ui/shell/CanvasResulationChecker.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/app/Screen.h"
#include "platform/services/Device.h"
#include "platform/ui/CanvasScaler.h"

namespace Vellicor {

void CanvasResulationChecker::Awake() {
    using Platform::Screen;
    using Platform::ScreenOrientation;
    // The TV test, made here directly: the canvases are fitted before the
    // focus controller is asked anything.
    std::string model = Platform::Device::model();
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool tv =
        (model.find("AFT") != std::string::npos || model.find("ATF") != std::string::npos) &&
        model.find("AMAZON") != std::string::npos;
    if (tv) {
        Screen::autorotateToPortrait = false;
        Screen::autorotateToPortraitUpsideDown = false;
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    } else {
        Screen::autorotateToLandscapeLeft = false;
        Screen::autorotateToLandscapeRight = false;
        Screen::SetOrientation(ScreenOrientation::Portrait);
    }
    auto* scaler = GetComponent<Platform::CanvasScaler>();
    if (scaler == nullptr)
        return;
    // The orientation the screen holds now: what was asked, or on the desktop
    // the window's own.
    const bool landscape = tv || Screen::IsLandscape(Screen::orientation());
    scaler->matchWidthOrHeight = landscape ? 1.0f : 0.5f;
}

}  // namespace Vellicor
