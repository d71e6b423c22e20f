#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
}

namespace Vellicor {

/*
 * A panel whose screen comes later, standing with its title so that the
 * interface reaches it and leaves it as it will the finished screen:
 * - a menu tab (daily challenges, goals, settings) gives the back key to the
 *   home panel on a TV while it is open;
 * - a popup opened from the home panel (leaderboard, prize wheel, character
 *   panel) brings the home panel, the navigation bar and the header's
 *   shortcuts back when it closes;
 * - any other popup only hides itself.
 */
class StandInPanel : public Platform::Component {
  public:
    enum class Kind { MenuTab, HomePopup, Popup };

    Kind kind = Kind::Popup;
    Platform::Button* closeButton = nullptr;

    void Awake() override;
    void OnEnable() override;

    void Close();
};

}  // namespace Vellicor
