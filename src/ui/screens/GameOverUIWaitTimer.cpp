/*
 * Counts down while the player decides whether to go on with the run, and turns a watched video or
 * a gem payment into a continue. Each showing derives its price and its buttons from the use
 * counts in GameSession, then starts the countdown coroutine, which reports through
 * countDownState. Both continues end alike: the use is counted, UIManager resumes the run, scoring
 * restarts and the panel hides itself. The video path is split in two, since the press only
 * requests the video and the reward handler set in Awake completes it.
 */
#include "ui/screens/GameOverUIWaitTimer.h"

#include <cmath>
#include <string>

#include "flow/GameSession.h"
#include "flow/ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/TipsForAvoidingDeath.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

}  // namespace

void GameOverUIWaitTimer::Awake() {
    // A watched continue video is paid here.
    AdController::SetRewardHandler(AdRewards::ContinueRun, this, [this] { ContinueWithAdSuccess(); });
    AddButtonEvents();
}

void GameOverUIWaitTimer::AddButtonEvents() {
    if (continueWithAdButton != nullptr)
        continueWithAdButton->onClick.Add(this, &GameOverUIWaitTimer::ContinueButtonWithAd_Pressed);
    if (continueWithGemButton != nullptr) {
        continueWithGemButton->onClick.Add(this,
                                           &GameOverUIWaitTimer::ContinueButtonWithGem_Pressed);
    }
}

// The handler's lambda captures this, so it has to be withdrawn before the component is gone.
void GameOverUIWaitTimer::OnDestroy() {
    AdController::ClearRewardHandler(AdRewards::ContinueRun, this);
}

// Runs each time the panel is shown, two seconds after a death.
void GameOverUIWaitTimer::OnEnable() {
    const GameSessionData& session = GameSession::instance->gsData;
    if (timerBar != nullptr)
        timerBar->SetFillAmount(1.0f);
    timer = targetTime;
    SetText(gemCount, std::to_string(GameDataManager::instance->gameData.resource.totalGems));
    // The price doubles with each gem continue of the session: a use count of 0 costs 1 gem, 1
    // costs 2 and 3 costs 8.
    gemCostCount = static_cast<int>(std::pow(2.0f, static_cast<float>(session.gemUseCount)));
    SetText(tipsText, TipsForAvoidingDeath::GetTips());
    // Clears an Ended left by the previous showing, which a poller would otherwise take for the
    // end of this countdown.
    countDownState = CountDown::NotStarted;
    // The button goes once the limit is reached: with a limit of 3, counts 0 to 2 show it and 3
    // hides it.
    SetButtonShown(continueWithGemButton, session.gemUseCount < session.gemLimitCount);
    // A TV keeps the video button as the panel was made: hidden.
    if (!SelectedUIControlller::AmazonTvChecker())
        SetButtonShown(continueWithAdButton, session.adUseCount < session.adLimitCount);
    SetText(gemCostCountText, std::to_string(gemCostCount));
    if (UIManager::instance != nullptr)
        UIManager::instance->uIPopupState = UIPopupState::GameEndPanelPopup;
    ShowTimerNumber(static_cast<int>(timer));
    StartCoroutine(CountDownRoutine());
}

void GameOverUIWaitTimer::ShowTimerNumber(int number) {
    SetText(timerText, std::to_string(number));
}

Platform::Routine GameOverUIWaitTimer::CountDownRoutine() {
    // Drops a fourfold speed that may be left from the last showing.
    countDownSpeed = 1.0f;
    countDownState = CountDown::Started;
    // The bar stays full for this moment before time starts to run.
    co_await Platform::Seconds(0.35f);
    while (timer > 0.0f) {
        // While paused the loop still wakes each frame but takes nothing off, so the remaining
        // time is kept.
        if (countDownState != CountDown::Paused) {
            timer -= Platform::Time::deltaTime() * countDownSpeed;
            if (timerBar != nullptr)
                timerBar->SetFillAmount(timer / targetTime);
            // Rounds up for display: 4.98 shows 5 and 0.4 shows 1. A last step to -0.01 truncates
            // to 0 and still shows 1.
            ShowTimerNumber(static_cast<int>(timer) + 1);
        }
        co_await Platform::NextFrame();
    }
    countDownState = CountDown::Ended;
    co_await Platform::NextFrame();
}

// The event carries the number this continue would have, as the use is not counted until the video
// is watched. With a count of 0 the press logs 1, and the success, logged after the increment,
// also ends in 1.
bool GameOverUIWaitTimer::HoldForContinueVideo() {
    PlayClick();
    const GameSessionData& session = GameSession::instance->gsData;
    if (session.adUseCount >= session.adLimitCount)
        return false;
    AnalyticsManager::LogEvent("Button_Pressed____Game_End_ContinueWith_Ad_" +
                               std::to_string(session.adUseCount + 1));
    countDownState = CountDown::Paused;
    return true;
}

void GameOverUIWaitTimer::ContinueButtonWithAd_Pressed() {
    if (!HoldForContinueVideo())
        return;
    if (AdController* ads = AdController::Instance())
        ads->ShowRewardedAdType(AdRewards::ContinueRun, continueWithAdButton);
}

// Counts the use here and not at the press, so a video that brings no reward uses up none of the
// limit.
void GameOverUIWaitTimer::ContinueWithAdSuccess() {
    GameSessionData& session = GameSession::instance->gsData;
    ++session.adUseCount;
    AnalyticsManager::LogEvent("Button_Pressed____Game_End_ContinueWith_Ad_" +
                               std::to_string(session.adUseCount) + "_Success");
    UIManager::instance->ContinueGameAfterDeath();
    ScoreManager::instance->StartScoring();
    gameObject()->SetActive(false);
}

void GameOverUIWaitTimer::ContinueButtonWithGem_Pressed() {
    PlayClick();
    GameSessionData& session = GameSession::instance->gsData;
    GameData& saved = GameDataManager::instance->gameData;
    // A balance equal to the price is enough: 4 gems pay for a continue at 4 and leave 0.
    if (saved.resource.totalGems < gemCostCount) {
        AnalyticsManager::LogEvent("Button_Pressed____Game_End_ContinueWith_Gem_Failed_PopUp");
        // The gem packs open instead (the screen context is this panel's), and
        // their close brings this panel back with a fresh countdown.
        if (UIManager::instance != nullptr && UIManager::instance->CoinGemPopup != nullptr) {
            UIManager::instance->CoinGemPopup->SetActive(true);
            gameObject()->SetActive(false);
        }
        return;
    }
    // The suffix is the price paid, not the use count as in the video events, so the third gem
    // continue logs 4.
    AnalyticsManager::LogEvent("Button_Pressed____Game_End_ContinueWith_Gem_Success_" +
                               std::to_string(gemCostCount));
    // The charge is saved before the run resumes, so closing the game right afterwards does not
    // bring the gems back.
    Ledger::Change(Currency::Gems, -gemCostCount, LedgerReason::ContinueRun);
    GameDataManager::instance->SaveGameData();
    // The raised count takes effect at the next showing, where OnEnable works out the new price.
    if (session.gemUseCount < session.gemLimitCount)
        ++session.gemUseCount;
    UIManager::instance->ContinueGameAfterDeath();
    ScoreManager::instance->StartScoring();
    gameObject()->SetActive(false);
}

}  // namespace Vellicor
