#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

class LevelCompleteRewardUI;

/*
 * The level failed / level complete screen. The run flow switches it on,
 * chooses the view, writes the status and binds the two end buttons; showing
 * it fills the level numbers, the best score and the run's score and coins
 * (read before the run flow zeroes them) and hides the end buttons, which
 * come back, Home alone after the tutorial or a locked level, once the panel
 * has popped in. It offers the run's coins once more for a rewarded video
 * (never on a TV), paid through the gift popup queue; the level complete view
 * carries the level-complete bonus.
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
    int tempCoin = 0;
    bool forTutorial = false;
    bool forLocked = false;
    LevelCompleteRewardUI* levelCompleteRewardUI = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void DoubleCoinButtonPressed();
    // The ad policy's answer to the watched double-coins video.
    void GiftCoinDoubleForRewardAds();

    // Shows the end buttons: Home alone for the tutorial, else both.
    void EnableHomeContinueButton();

    Platform::Routine PopLevelStatusMenu();
};

}  // namespace Vellicor
