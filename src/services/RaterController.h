#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Vellicor {

/*
 * When the game asks to be rated. Each entry into the main menu counts down a
 * saved counter (armed at its initial count on the very first entry); once it
 * is down to one, and the player has not rated, a probe of its own checks the
 * device is online and the rate popup opens. Offline it waits for the next
 * entry. The rule keeps its state in the save alone; the controller keeps
 * only whether the popup is showing, while which the back key does nothing.
 */
class RaterController : public Platform::Component {
  public:
    static inline RaterController* instance = nullptr;

    bool isRateShowing = false;

    void Awake() override;
    void OnDestroy() override;

    // Applies the rule and opens the popup if it is due; never throws.
    void CheckAndShowRater();
    // The launch-count rule on the saved record; it may change and save it.
    bool CanShowRateIt();
    void RaterAppShow();
    // The store page of this game: the device maker's store on its devices,
    // the other store elsewhere.
    static std::string getRateURL();
    // One GET of the probe address; true when it completed without an error.
    // Neither toasts nor touches the connection check's remembered answer.
    Platform::Routine CheckInternetConnection(std::function<void(bool)> action);

    // False while there is no rate prompt in the scene.
    static bool RateShowing() { return instance != nullptr && instance->isRateShowing; }
};

}  // namespace Vellicor
