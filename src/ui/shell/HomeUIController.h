#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class RawImage;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The home panel: the level, Play (which belongs to the run flow) and the
 * buttons that open the prize wheel, the character panel and the
 * leaderboard over it. Opening one of those hides the home panel and the
 * navigation bar and unwires the header's shortcuts; the popup's close
 * brings them back. The leaderboard's button stays hidden after every
 * return to the menu, its action wired all the same.
 *
 * For now the panel holds what the interface shell needs of it; the vaults,
 * remove-ads, the cross-promotion and the world standing still behind the
 * menu come with the home screen.
 */
class HomeUIController : public Platform::Component {
  public:
    Platform::Button* leaderboardButton = nullptr;
    Platform::Button* dailySpinnerButton = nullptr;
    Platform::Button* characterPanelButton = nullptr;
    Platform::RawImage* characterPanelButtonImage = nullptr;  // the showcase, live
    Platform::Text* characterPanelButtonText = nullptr;
    Platform::Text* currentLevelText = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void UpdateLevelText();
    void ShowButtonsWithPlay();
    void HideButtonsExceptPlay();

    void LeaderboardButtonPressed();
    void SpinnerButtonPressed();
    void CharacterPanelButtonPressed();

  private:
    // Opens `panel` over the home panel, which goes with the navigation bar.
    void OpenPanel(const char* event, Platform::GameObject* panel);
};

}  // namespace Vellicor
