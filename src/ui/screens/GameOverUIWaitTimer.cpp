#include "ui/screens/GameOverUIWaitTimer.h"

namespace Vellicor {

// Runs each time the panel is switched on, two seconds after a death.
void GameOverUIWaitTimer::OnEnable() {
    // timerBar->SetFillAmount(1); timer = targetTime;
    // gemCount->text = saved resource.totalGems;
    // gemCostCount = 2 to the power GameSession::instance->gsData.gemUseCount;
    // tipsText->text = TipsForAvoidingDeath::GetTips();
    countDownState = CountDown::NotStarted;
    // continueWithGemButton shown while gemUseCount < gemLimitCount;
    // off a TV device, continueWithAdButton shown while adUseCount < adLimitCount;
    // gemCostCountText->text = gemCostCount;
    // UIManager::instance->uIPopupState = UIPopupState::GameEndPanelPopup;
    // timerText->text = the whole seconds of timer;
    // StartCoroutine(CountDownRoutine());
    //
    // The countdown, in plain frame time (neither the pause nor the speed factor
    // holds it): countDownSpeed = 1, countDownState = Started, 0.35 s; then each
    // frame, unless Paused, timer -= frame time x countDownSpeed with the bar and
    // the number following; once timer <= 0, countDownState = Ended.
    //
    // The continues, within the session's limits:
    // by video (ContinueButtonWithAd_Pressed): countDownState = Paused and
    //     AdController::Instance()->ShowRewardedAdType(AdRewards::ContinueRun, ...);
    //     earned (ContinueWithAdSuccess): ++GameSession::instance->gsData.adUseCount;
    // by gems (ContinueButtonWithGem_Pressed): gemCostCount taken from the saved gems,
    //     GameDataManager::instance->SaveGameData(), ++gemUseCount while below its limit;
    //     too few gems: UIManager::instance->CoinGemPopup on and this panel off;
    // then, for both: UIManager::instance->ContinueGameAfterDeath();
    //     ScoreManager::instance->StartScoring(); this panel off.
}

}  // namespace Vellicor
