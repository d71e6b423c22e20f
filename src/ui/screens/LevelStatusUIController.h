#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

class LevelCompleteRewardUI;

/*
 * The level failed / level complete screen. The run flow switches it on,
 * chooses the view, writes the status and binds the two end buttons; showing
 * it fills the level numbers, the best score and the run's score and coins
 * (read before the run flow zeroes them) and hides the end buttons, which
 * come back, Home alone after the tutorial or a locked level, once the
 * missions block inside it has moved its rows (MissionsItemUI). Should that
 * block be missing or stop short, they come back all the same once its
 * animation would have ended, so that the panel never strands the player.
 * It offers the run's coins once more for a rewarded video (never on a TV),
 * paid through the gift popup queue; the level complete view carries the
 * level-complete bonus.
 */
class LevelStatusUIController : public Platform::Component {
  public:
    static inline LevelStatusUIController* instance = nullptr;

    Platform::Text* status = nullptr;
    Platform::Text* score = nullptr;
    Platform::Text* coin = nullptr;
    Platform::Text* highestScore = nullptr;
    Platform::Text* currentLevel = nullptr;
    Platform::Text* nextLevel = nullptr;
    Platform::Image* levelFiller = nullptr;
    Platform::Text* levelFillerPercent = nullptr;
    Platform::GameObject* levelFailed_Panel = nullptr;
    Platform::GameObject* levelComplete_Panel = nullptr;
    Platform::Button* doubleCoin = nullptr;
    Platform::Button* gameOverHomeButton = nullptr;
    Platform::Button* gameOverReplyButton = nullptr;
    // The mission tutorial's overlay (a canvas that then draws over the
    // blocker), its pointing hand and its target, a skip button.
    Platform::GameObject* canvasTutorialForMission = nullptr;
    Platform::GameObject* handForMissionTutorial = nullptr;
    Platform::GameObject* tutorialSelectedMissionButton = nullptr;
    int tempCoin = 0;
    bool forTutorial = false;
    bool forLocked = false;
    LevelCompleteRewardUI* levelCompleteRewardUI = nullptr;
    Platform::UIAnimator* homePlayAnim = nullptr;  // the end buttons coming in

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;


    void DoubleCoinButtonPressed();
    // The ad policy's answer to the watched double-coins video.
    void GiftCoinDoubleForRewardAds();

    // The longest the missions block takes from the pop-in to its hand-over:
    // its first wait, a held row each and the move to a next set.
    static constexpr float kMissionsHandOverSeconds = 1.5f + 4 * 0.25f + 0.25f + 0.5f;

    // Shows the end buttons: Home alone for the tutorial, else both.
    void EnableHomeContinueButton();
    // The focus moves from that button only as its explicit links say, or
    // again to its nearest neighbours.
    void ButtonNavigationModeChangeToExplicit(Platform::GameObject* object);
    void ButtonNavigationModeChangeToAutomatic(Platform::GameObject* object);

    Platform::Routine PopLevelStatusMenu();
    Platform::Routine AnimateFillAmount(float initialAmount, float finalAmount, bool hasPercentage);

  private:
    static float RunProgress();
    bool endButtonsShown_ = false;
};

}  // namespace Vellicor
