/*
 * Decides on entry whether a continue can still be offered, and otherwise heads straight for
 * GameEnded. With an offer open, the state ends in one of two ways: the panel runs Continue, or
 * its countdown ends. Both only set hasCompleted and the next state; the switch itself is left to
 * OnStateStay, which does nothing until isDyingPanelActive is set.
 */
#include "flow/GameDyingState.h"

#include "flow/RunContext.h"
#include "runner/PlayerCollisionManager.h"
#include "services/AudioManager.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

void GameDyingState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    const GameSessionData& s = Session();
    // With a gem limit of 2 and 2 uses, the offer still stands while ad uses remain, except on a
    // TV device, where used-up gems alone end it.
    const bool gemsUsedUp = s.gemUseCount >= s.gemLimitCount;
    // A TV device never offers the video continue.
    const bool noContinueLeft = (gemsUsedUp && s.adUseCount >= s.adLimitCount) ||
                                (SelectedUIControlller::AmazonTvChecker() && gemsUsedUp);
    if (noContinueLeft) {
        hasCompleted = true;
        Manager().SetNextState(GameStateName::GameEnded);
        // No panel is shown on this path, but the flag must be set all the same: without it
        // OnStateStay returns early and never reaches SwitchWhenCompleted.
        Manager().isDyingPanelActive = true;
        // The best score saved on the level-failed screen is the one it shows.
        Score().PauseScoring();
    } else {
        // Scoring pauses; 2 s later the continue panel shows with this state's
        // Continue, and isDyingPanelActive is set.
        UIManager::instance->OnDying(Platform::Action::Of(this, &GameDyingState::Continue));
        GameSession::instance->DyingGameSession();
    }
}

void GameDyingState::OnStateStay() {
    if (!Manager().isDyingPanelActive)
        return;
    GameOverUIWaitTimer* timer =
        UIManager::instance != nullptr ? UIManager::instance->gameOverUIWaitTimer : nullptr;
    // The countdown ran out without a continue, so the run is lost.
    if (timer != nullptr && timer->countDownState == GameOverUIWaitTimer::CountDown::Ended) {
        hasCompleted = true;
        timer->gameObject()->SetActive(false);
        if (AudioManager* audio = AudioManager::instance)
            audio->SoundPlay(audio->levelFailed);
        Manager().SetNextState(GameStateName::GameEnded);
    }
    SwitchWhenCompleted();
}

void GameDyingState::Continue() {
    if (PlayerCollisionManager::instance != nullptr)
        PlayerCollisionManager::instance->ClearAreaAroundPlayer();
    Stats().isRunOver = false;
    // Takes effect on the next OnStateStay.
    hasCompleted = true;
    Manager().SetNextState(GameStateName::GameRunning);
}

void GameDyingState::OnStateExit(GameState*) {
    // Must be false again before the next death, or OnStateStay would not wait for the new panel.
    Manager().isDyingPanelActive = false;
    hasCompleted = false;
}

}  // namespace Vellicor
