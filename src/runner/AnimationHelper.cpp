#include "runner/AnimationHelper.h"

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/MainSceneObjectsLoader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "services/Vibration.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void Show(Platform::GameObject* part, bool shown) {
    if (part != nullptr)
        part->SetActive(shown);
}

// The home panel's start button, the menu's Play.
void ShowStartButton(bool shown) {
    const UIManager* ui = UIManager::instance;
    if (ui == nullptr || ui->HomeStuff == nullptr)
        return;
    const auto* home = ui->HomeStuff->GetComponent<HomeUIController>();
    if (home == nullptr || home->startGameButton == nullptr ||
        home->startGameButton->gameObject()->isDestroyed()) {
        return;
    }
    Platform::GameObject* play = home->startGameButton->gameObject();
    Show(play, shown);
    // While Play was hidden the remote's focus waited on another of the home
    // panel's buttons: it comes back to Play with it.
    const SelectedUIControlller* focus = SelectedUIControlller::instance;
    if (shown && SelectedUIControlller::AmazonTvChecker() && focus != nullptr &&
        focus->ReturnTopPanel() == ui->HomeStuff) {
        SelectedUIControlller::UpdatedSelectionToEventSystem(play);
    }
}

}  // namespace

AnimationHelper::AnimationHelper() {
    RegisterAnimationEvent("ThrowBall", &AnimationHelper::ThrowBall);
    RegisterAnimationEvent("OtherInitialAnimation", &AnimationHelper::OtherInitialAnimation);
    RegisterAnimationEvent("EnablePaperTowel", &AnimationHelper::EnablePaperTowel);
    RegisterAnimationEvent("DisablePaperTowel", &AnimationHelper::DisablePaperTowel);
    RegisterAnimationEvent("DisableStartButton", &AnimationHelper::DisableStartButton);
    RegisterAnimationEvent("EnableStartButton", &AnimationHelper::EnableStartButton);
    RegisterAnimationEvent("EnableAssBeatingByBoss", &AnimationHelper::EnableAssBeatingByBoss);
    RegisterAnimationEvent("EnableHoverboardDuplicate",
                           &AnimationHelper::EnableHoverboardDuplicate);
    RegisterAnimationEvent("DisableHoverboardDuplicate",
                           &AnimationHelper::DisableHoverboardDuplicate);
}

// Before a run the glass door keeps time with the world.
void AnimationHelper::Update() {
    if (!MainSceneObjectsLoader::HasInitialized() || glassdoorAnimator == nullptr ||
        GameSession::instance == nullptr || GameManager::instance == nullptr) {
        return;
    }
    if (GameSession::instance->gsData.gameSessionState == GameSessionState::Unset)
        glassdoorAnimator->speed = GameManager::instance->globalSpeedFactor;
}

void AnimationHelper::ThrowBall() {
    if (UIManager::instance != nullptr)
        UIManager::instance->ThrowingItems();
}

void AnimationHelper::OtherInitialAnimation() {
    if (glassdoorAnimator != nullptr) {
        glassdoorAnimator->SetEnabled(true);
        glassdoorAnimator->Rebind();
        glassdoorAnimator->Play("Open Close");
    }
    if (AIMovementController::instance != nullptr)
        AIMovementController::instance->EntryDrama();
}

void AnimationHelper::EnablePaperTowel() {
    if (PlayerStatsManager::instance != nullptr)
        Show(PlayerStatsManager::instance->paperTowel, true);
}

void AnimationHelper::DisablePaperTowel() {
    if (PlayerStatsManager::instance != nullptr)
        Show(PlayerStatsManager::instance->paperTowel, false);
}

// Only the first intro hides the start button while it plays.
void AnimationHelper::DisableStartButton() {
    if (!isFirstTime)
        return;
    hidStartButton_ = true;
    ShowStartButton(false);
}

void AnimationHelper::EnableStartButton() {
    if (!isFirstTime)
        return;
    isFirstTime = false;
    hidStartButton_ = false;
    ShowStartButton(true);
}

// A model swapped out during its first intro (the character panel opened at
// once) must not leave the menu without Play.
void AnimationHelper::OnDestroy() {
    if (hidStartButton_)
        ShowStartButton(true);
}

void AnimationHelper::EnableAssBeatingByBoss() {
    if (AIMovementController::instance != nullptr &&
        AIMovementController::instance->isAssBeatingVibrationActive) {
        Vibration::BumpHard();
    }
}

// The board in hand stands in for the one under the feet while the runner
// gets on; getting off, the pair keeps a new ride from starting halfway.
void AnimationHelper::EnableHoverboardDuplicate() {
    PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats == nullptr)
        return;
    if (stats->isHovering) {
        Show(stats->hoverBoardModel, false);
        Show(stats->hoverBoardDuplicate, true);
    } else {
        stats->canActivateHoverBoard = false;
    }
}

void AnimationHelper::DisableHoverboardDuplicate() {
    PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats == nullptr)
        return;
    Show(stats->hoverBoardDuplicate, false);
    if (stats->isHovering)
        Show(stats->hoverBoardModel, true);
    else
        stats->canActivateHoverBoard = true;
}

}  // namespace Vellicor
