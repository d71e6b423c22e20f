#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

/*
 * The prize wheel's popup: its spin button (a free spin when one is due, else
 * a spin for a rewarded video while any are left, none on a TV), the countdown
 * to the next free spin, the slots' amounts and icons, the ring of lights and
 * the close button.
 *
 * The free spin's due state is the spin manager's, decided at start: a free
 * spin that falls due while the game runs shows no countdown but is offered
 * from the next start on, and meanwhile the caption tells the video spin.
 * While the wheel turns both buttons are hidden. The close hides the spin
 * button at once, so that nothing is spent in the second it takes; a video
 * spin paid after the popup closed spends nothing.
 */
class SpinUIController : public Platform::Component {
  public:
    static inline SpinUIController* instance = nullptr;
    static constexpr const char* kFreeSpinCaption = "Free Spin";
    static constexpr const char* kVideoSpinCaption = "Video Spin";

    Platform::Button* spinButton = nullptr;  // its child "Text" holds the caption
    Platform::Button* spinCloseButton = nullptr;
    Platform::GameObject* spinButtonAdImage = nullptr;
    std::vector<Platform::Image*> spinItem_Image;
    std::vector<Platform::Text*> spinItem_Text;
    int totalLoopCount = 0;
    std::vector<Platform::Image*> lights;
    std::string lightON;
    std::string lightOFF;
    Platform::Text* spinCountDownText = nullptr;
    float hours = 0.0f;
    float minutes = 0.0f;
    float seconds = 0.0f;
    float timeLeft = 0.0f;
    Platform::UIAnimator* spinPopUpAnim = nullptr;
    bool firstTimeLightDesign = false;
    bool alreadyInitialized = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeRewardDate();
    void FetchGiftIconsValues();
    void SpinButtonAction();
    void GiftForSpinVideoSuccess();
    void SpinCloseButtonAction(bool useless);
    Platform::Routine ShowCloseButton();
    Platform::Routine LightDesign();
    Platform::Routine DelayClosePopupButton();

    // Shows the close button again once a spin has paid.
    void ShowSpinCloseButton();
    // Open and not closing.
    bool isOpen() const { return isActiveAndEnabled() && !closing_; }

  private:
    void SetCaption(const char* caption);
    bool closing_ = false;
    std::array<float, 3> countdownShown_{-1.0f, -1.0f, -1.0f};
};

}  // namespace Vellicor
