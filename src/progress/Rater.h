#pragma once

namespace Vellicor {

// Rate-prompt counters.
struct Rater {
    int initialLaunchCount = 0;
    int remindLaterLaunchCount = 0;
    int rateCounter = 0;
    bool firstTime = false;
    bool rated = false;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("initialLaunchCount", self.initialLaunchCount);
        visit("remindLaterLaunchCount", self.remindLaterLaunchCount);
        visit("rateCounter", self.rateCounter);
        visit("firstTime", self.firstTime);
        visit("rated", self.rated);
    }
};

}  // namespace Vellicor
