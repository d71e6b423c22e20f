#include "ui/screens/LevelStatusUIController.h"

#include <string>

#include "flow/ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/GameDataManager.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/PlayerStatsManager.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void LevelStatusUIController::Awake() {
    if (instance == nullptr)
        instance = this;
    if (doubleCoin != nullptr)
        doubleCoin->onClick.Add(this, &LevelStatusUIController::DoubleCoinButtonPressed);
    AdController::SetRewardHandler(AdRewards::Coin, this, [this] { GiftCoinDoubleForRewardAds(); });
}

void LevelStatusUIController::OnDestroy() {
    AdController::ClearRewardHandler(AdRewards::Coin, this);
    if (instance == this)
        instance = nullptr;
}

// The level complete view goes with the panel, so that showing the panel for
// a failed level never shows it (and so never grants its bonus) on the way to
// the failed view.
void LevelStatusUIController::OnDisable() {
    if (levelComplete_Panel != nullptr)
        levelComplete_Panel->SetActive(false);
}

// Runs when the run flow switches the panel on, before it writes the status
// and binds the buttons.
void LevelStatusUIController::OnEnable() {
    const GameData& saved = GameDataManager::instance->gameData;
    const ScoreManager& run = *ScoreManager::instance;
    StartCoroutine(PopLevelStatusMenu());
    SetText(currentLevel, std::to_string(saved.levelData.currentLevel));
    SetText(nextLevel, std::to_string(saved.levelData.currentLevel + 1));
    // The level bar fills from 0 to the run's progress (all of it for a
    // completed level).
    StartCoroutine(AnimateFillAmount(0.0f, RunProgress(), true));
    SetText(highestScore, "Highest Score: " + std::to_string(saved.score.highestScore));
    SetText(score, std::to_string(run.currentScore));
    SetText(coin, std::to_string(run.currenCoin));
    tempCoin = run.currenCoin;
    SetButtonShown(doubleCoin, run.currenCoin > 0 && !SelectedUIControlller::AmazonTvChecker());
    SetButtonShown(gameOverHomeButton, false);
    SetButtonShown(gameOverReplyButton, false);
    endButtonsShown_ = false;
}

void LevelStatusUIController::DoubleCoinButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____Level_Status_DoubleCoin");
    if (UIManager::instance != nullptr)
        UIManager::instance->uIPopupState = UIPopupState::DoubleCoin;
    if (AdController* ads = AdController::Instance())
        ads->ShowRewardedAdType(AdRewards::Coin, doubleCoin);
}

// Twice the coins the panel showed, on top of the run's own, when collected.
void LevelStatusUIController::GiftCoinDoubleForRewardAds() {
    SetButtonShown(doubleCoin, false);
    AnalyticsManager::LogEvent("Button_Pressed____Level_Status_DoubleCoin_Success");
    if (UIManager::instance != nullptr) {
        UIManager::instance->DemoGift(RewardType::CoinPack,
                                      "Collect " + std::to_string(2 * tempCoin) + " Coins!",
                                      2 * tempCoin, false);
    }
}

// How far the run came along its level's bar: a run that ended short of the
// finish stopped where the in-run bar stood.
float LevelStatusUIController::RunProgress() {
    const PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats == nullptr || !stats->isRunOver)
        return 1.0f;
    const LevelProgressionStatus* progress = LevelProgressionStatus::instance;
    return progress != nullptr && progress->progressFiller != nullptr
               ? progress->progressFiller->fillAmount()
               : 0.0f;
}

// The bar and its percentage count up in steps of 0.02 to the last step not
// above `finalAmount`; from 0.99 on they read full.
Platform::Routine LevelStatusUIController::AnimateFillAmount(float initialAmount, float finalAmount,
                                                             bool hasPercentage) {
    co_await Platform::Seconds(0.5f);
    float value = initialAmount;
    if (levelFiller != nullptr)
        levelFiller->SetFillAmount(value);
    while (finalAmount >= value) {
        if (levelFiller != nullptr)
            levelFiller->SetFillAmount(value);
        if (value > 0.99f)
            value = 1.0f;
        const std::string shown = std::to_string(static_cast<int>(value * 100.0f));
        SetText(levelFillerPercent, hasPercentage ? shown + "%" : shown);
        value += 0.02f;
        co_await Platform::Seconds(Platform::Time::deltaTime() / 5.0f);
    }
}

// The first child pops in ten steps, half a second after the panel shows.
Platform::Routine LevelStatusUIController::PopLevelStatusMenu() {
    Platform::RectTransform* content =
        transform()->childCount() > 0
            ? transform()->GetChild(0)->gameObject()->GetComponent<Platform::RectTransform>()
            : nullptr;
    if (content != nullptr)
        content->localScale = Platform::Vector3::zero;
    co_await Platform::Seconds(0.5f);
    float counter = 0.0f;
    while (counter < 1.0f) {
        counter += 0.1f;
        if (content != nullptr)
            content->localScale = content->localScale + Platform::Vector3::one * 0.1f;
        co_await Platform::Seconds(Platform::Time::deltaTime() / 5.0f);
    }
    // The missions block hands over to the end buttons once its rows have
    // moved; without it, or should it stop short, they come anyway.
    co_await Platform::Seconds(kMissionsHandOverSeconds);
    if (!endButtonsShown_)
        EnableHomeContinueButton();
}

void LevelStatusUIController::EnableHomeContinueButton() {
    endButtonsShown_ = true;
    Platform::Button* focus = nullptr;
    if (forTutorial || forLocked) {
        SetButtonShown(gameOverHomeButton, true);
        SetButtonShown(gameOverReplyButton, false);
        if (homePlayAnim != nullptr)
            homePlayAnim->Play("Home-button-anim");
        focus = gameOverHomeButton;
    } else {
        SetButtonShown(gameOverHomeButton, true);
        SetButtonShown(gameOverReplyButton, true);
        if (homePlayAnim != nullptr)
            homePlayAnim->Play("Home-play-button-anim");
        focus = gameOverReplyButton;
    }
    if (focus == nullptr)
        return;
    if (auto* stacked = gameObject()->GetComponent<DefaultSelectable>())
        stacked->defaultButtonObject = focus->gameObject();
    SelectedUIControlller::UpdatedSelectionToEventSystem(focus->gameObject());
}

void LevelStatusUIController::ButtonNavigationModeChangeToExplicit(Platform::GameObject* object) {
    if (object == nullptr)
        return;
    if (auto* button = object->GetComponent<Platform::Button>())
        button->navigation.mode = Platform::Selectable::Navigation::Mode::Explicit;
}

void LevelStatusUIController::ButtonNavigationModeChangeToAutomatic(Platform::GameObject* object) {
    if (object == nullptr)
        return;
    if (auto* button = object->GetComponent<Platform::Button>())
        button->navigation.mode = Platform::Selectable::Navigation::Mode::Automatic;
}

}  // namespace Vellicor
