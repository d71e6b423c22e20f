/*
 * Plays the level by polling flags that other parts raise and turning them into a target state.
 * Entry connects input, the pause button and the banner, and exit disconnects them. A level end
 * has two phases: BeginLevelEnd starts the celebration while this state stays current, and the
 * switch follows once hasStopped is set.
 */
#include "flow/GameRunningState.h"

#include "flow/RunContext.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Log.h"
#include "services/AdController.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {

void ApplyBannerRule(bool show) {
    AdController* ads = AdController::Instance();
    // Levels up to 3 return early for showing and hiding alike, so level 4 is the first with a
    // banner.
    if (Saved().levelData.currentLevel <= 3 || ads == nullptr)
        return;
    if (show) {
        ads->ShowBannerAd();
    } else {
        ads->HideAndDestroyBanner();
    }
}

void BeginLevelEnd() {
    GameManager& gm = Manager();
    PlayerStatsManager& stats = Stats();
    Movement().UnsubscribeFromInputEvent();
    if (Boss().hasEntered)
        Boss().BanishAI();
    gm.TriggerLevelCelebration();
    if (stats.celebrationParticle != nullptr) {
        stats.celebrationParticle->gameObject()->SetActive(true);
        stats.celebrationParticle->Play();
    }
    Movement().ReAdjustPlayerToTheGround();
    if (stats.isHovering && stats.hoverBoardModel != nullptr)
        stats.hoverBoardModel->SetActive(false);
    // From here a pause request is dropped by OnStateStay, so it cannot interrupt the celebration.
    gm.isPausable = false;
    stats.hasLevelCompleted = true;
    InGameHeaderUIController::ClearPauseButton(false);
}

// Takes the state as a parameter because it sets that state's own hasCompleted. Its target
// replaces a pause chosen earlier in the frame.
void LeaveRunForDeath(GameState& state) {
    state.hasCompleted = true;
    Manager().SetNextState(GameStateName::GameDying);
    Manager().isPausable = false;
    Movement().UnsubscribeFromInputEvent();
    InGameHeaderUIController::ClearPauseButton(false);
}

void GameRunningState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    GameManager& gm = Manager();
    if (from != nullptr && from->stateName == GameStateName::GameBeginning) {
        gm.ResetGlobalSpeed();
        gm.isPausable = true;
        GameSession::instance->InitiateGameSession();
        ApplyBannerRule(true);
        Stats().stumbleLocation = StumbleLocation::Unset;
        Movement().SetInitialRunConditions();
        Movement().SubscribeToInputEvent();
        Camera().isPlayMode = true;
    } else {
        // A resume, a continue after a death, or the next level.
        gm.isPausable = true;
        gm.TriggerSlowFast();
        Session().gameSessionState = GameSessionState::Running;
        ApplyBannerRule(true);
        Stats().stumbleLocation = StumbleLocation::Unset;
        Movement().SubscribeToInputEvent();
        gm.isPaused = false;
        // The first OnStateStay only moves count from 0 to 1, and the second clears this flag.
        // That keeps the tap that closed a panel from also steering the runner.
        gm.isSkipingTapInput = true;
        count = 0;
    }
    Stats().hasLevelCompleted = false;
    InGameHeaderUIController::BindPauseButton(this, &GameRunningState::PauseGame, true);
}

// Within one frame the last choice wins: level complete over death over pause.
void GameRunningState::OnStateStay() {
    GameManager& gm = Manager();
    if (count != 0) {
        gm.isSkipingTapInput = false;
    } else {
        count = 1;
    }
    if (gm.exitPaused) {
        if (gm.isPausable) {
            PauseGame();
        } else {
            // Dropped and not kept, or the pause would appear later, when pausing is allowed
            // again.
            gm.exitPaused = false;
        }
    }
    if (Spawn().levelEndReached) {
        // Cleared at once because this state stays current during the celebration, which would
        // otherwise restart every frame.
        Spawn().levelEndReached = false;
        BeginLevelEnd();
    } else if (Stats().isRunOver) {
        LeaveRunForDeath(*this);
    }
    if (gm.hasStopped) {
        RunnerAnimation().TriggerCelebration();
        RunnerAnimation().ResetAnimationSpeed();
        hasCompleted = true;
        gm.SetNextState(GameStateName::GameLevelCompleted);
    }
    SwitchWhenCompleted();
}

void GameRunningState::PauseGame() {
    Platform::Log::Info("pause called");
    ChoosePause();
}

void GameRunningState::OnStateExit(GameState*) {
    hasCompleted = false;
    // Death and level end have already unsubscribed, so this can be a second call; a pause relies
    // on it.
    Movement().UnsubscribeFromInputEvent();
    InGameHeaderUIController::ClearPauseButton(false);
    ApplyBannerRule(false);
}

}  // namespace Vellicor
