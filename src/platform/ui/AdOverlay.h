#pragma once

#include "platform/ui/UIBehaviour.h"

namespace Platform {

class Button;
class GameObject;
class Image;
class Text;

/*
 * What a player sees of the ad service's stand-in, drawn on the canvas it
 * sits on (put it above the game's canvases, under the toasts): the banner
 * as a strip marked "AD" at the bottom centre, as wide and tall as a phone's
 * 320 x 50 banner on a 1920 x 1080 screen; an interstitial over the whole
 * screen with its close button; a rewarded video over the whole screen with
 * its countdown, a bar that fills as it plays and its close button, which may
 * be pressed before the end. It follows the service once a frame and asks
 * nothing of it but the two closes. Both close buttons are named
 * "Close Ad", so an input script can press whichever shows.
 */
class AdOverlay : public UIBehaviour {
  public:
    static constexpr const char* kCloseButtonName = "Close Ad";

    void Awake() override;
    void Update() override;

    GameObject* banner() const { return banner_; }
    GameObject* interstitial() const { return interstitial_; }
    GameObject* rewardedVideo() const { return rewarded_; }
    // The countdown as it stands ("Reward in 5", "Reward earned").
    const Text* countdown() const { return countdown_; }

  private:
    GameObject* banner_ = nullptr;
    GameObject* interstitial_ = nullptr;
    GameObject* rewarded_ = nullptr;
    Text* countdown_ = nullptr;
    Image* progress_ = nullptr;
    int secondsShown_ = -1;
};

}  // namespace Platform
