#pragma once

namespace Vellicor {

// Player settings.
struct Settings {
    bool isSoundOn = false;
    bool isMusicOn = false;
    bool isHapticOn = false;
    bool isGDPR_On = false;
    bool hasConsent = false;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("isSoundOn", self.isSoundOn);
        visit("isMusicOn", self.isMusicOn);
        visit("isHapticOn", self.isHapticOn);
        visit("isGDPR_On", self.isGDPR_On);
        visit("hasConsent", self.hasConsent);
    }
};

}  // namespace Vellicor
