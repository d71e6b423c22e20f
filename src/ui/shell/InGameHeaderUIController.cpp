/*
 * Keeps the in-run header's labels in step with the run and the save. Score and coins are polled
 * after the frame's updates and written only on a change, while the multiplier and level labels
 * change only when a method here is called. The static pause button helpers work through the
 * registered instance.
 */
#include "ui/shell/InGameHeaderUIController.h"

#include <string>

#include "flow/GameManager.h"
#include "flow/ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerStatsManager.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void InGameHeaderUIController::Awake() {
    // The first header to wake keeps the role, and a later one doesn't replace it.
    if (instance == nullptr)
        instance = this;
}

void InGameHeaderUIController::Start() {
    StartCoroutine(RefreshOnceTheSaveIsRead());
}

Platform::Routine InGameHeaderUIController::RefreshOnceTheSaveIsRead() {
    // The multiplier and level writes are skipped while the manager is null, and LateUpdate never
    // retries them, so the first refresh has to wait.
    co_await Platform::Until([] { return GameDataManager::instance != nullptr; });
    RefreshInGameHeaderUI();
}

namespace {

// Writes `value` into `label` when it differs from what the label shows.
void ShowNumber(Platform::Text* label, int value, int& shown) {
    // The caller's cache is passed by reference and stays unchanged when there is no label.
    if (label == nullptr || value == shown)
        return;
    shown = value;
    label->text = std::to_string(value);
}

}  // namespace

void InGameHeaderUIController::LateUpdate() {
    if (const ScoreManager* score = ScoreManager::instance) {
        ShowNumber(currentScore, score->currentScore, shownScore_);
        ShowNumber(currentCoins, score->currenCoin, shownCoins_);
    }
}

void InGameHeaderUIController::RefreshInGameHeaderUI() {
    const ScoreManager* score = ScoreManager::instance;
    // Forgetting the cached numbers forces a write: a score of 0 already cached as 0 would
    // otherwise be skipped.
    shownScore_ = shownCoins_ = -1;
    ShowNumber(currentScore, score != nullptr ? score->currentScore : 0, shownScore_);
    if (currentXp != nullptr && GameDataManager::instance != nullptr) {
        currentXp->text =
            "x" + std::to_string(GameDataManager::instance->gameData.progress.playerXPLevel);
    }
    ShowNumber(currentCoins, score != nullptr ? score->currenCoin : 0, shownCoins_);
    UpdateLevelTextOnComplete();
}

void InGameHeaderUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void InGameHeaderUIController::UpdateLevelTextOnComplete() {
    if (currentLevel != nullptr && GameDataManager::instance != nullptr) {
        currentLevel->text =
            "Lvl " + std::to_string(GameDataManager::instance->gameData.levelData.currentLevel);
    }
}

void InGameHeaderUIController::PauseGame() {
    if (GameManager::instance != nullptr)
        GameManager::instance->isPaused = true;
    if (UIManager::instance != nullptr && UIManager::instance->PausePanel != nullptr)
        UIManager::instance->PausePanel->SetActive(true);
}

void InGameHeaderUIController::UpdateXPText() {
    if (currentXp == nullptr || GameDataManager::instance == nullptr)
        return;
    // Level 3 with a multiplier of 2 reads "x6"; with no stats manager the factor is 1 and it
    // reads "x3".
    const int multiplier =
        PlayerStatsManager::instance != nullptr ? PlayerStatsManager::instance->scoreMultiplier : 1;
    currentXp->text =
        "x" +
        std::to_string(GameDataManager::instance->gameData.progress.playerXPLevel * multiplier);
}

void InGameHeaderUIController::StartXpAnim() {
    if (xpAnim != nullptr)
        xpAnim->Play("XpDoubleAnim");
}

void InGameHeaderUIController::EndXpAnim() {
    if (xpAnim != nullptr)
        xpAnim->Rebind();
}

void InGameHeaderUIController::ShowPauseButton(bool show) {
    // Nothing is checked here: both callers first make sure that the instance and its button
    // exist.
    instance->pauseButton->gameObject()->SetActive(show);
}

void InGameHeaderUIController::ClearPauseButton(bool show) {
    if (instance == nullptr || instance->pauseButton == nullptr)
        return;
    // Every handler goes, so a button left showing does nothing when pressed until one is bound
    // again.
    instance->pauseButton->onClick.RemoveAll();
    ShowPauseButton(show);
}

}  // namespace Vellicor
