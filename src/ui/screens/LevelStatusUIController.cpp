#include "ui/screens/LevelStatusUIController.h"

namespace Vellicor {

void LevelStatusUIController::Awake() {
    if (instance == nullptr)
        instance = this;
}

// Runs when the run flow switches the panel on, before it fills the texts and
// binds the buttons.
void LevelStatusUIController::OnEnable() {
    // StartCoroutine(PopLevelStatusMenu());
    // currentLevel->text = saved levelData.currentLevel; nextLevel->text = that + 1;
    // StartCoroutine(AnimateFillAmount(0, PlayerStatsManager::instance->isRunOver
    //     ? LevelProgressionStatus::instance->progressFiller->fillAmount : 1, true));
    // highestScore->text = "Highest Score: " + saved score.highestScore;
    // score->text = ScoreManager::instance->currentScore;
    // coin->text = ScoreManager::instance->currenCoin;
    // tempCoin = ScoreManager::instance->currenCoin;
    // doubleCoin shown when ScoreManager::instance->currenCoin > 0 and
    //     !SelectedUIControlller::AmazonTvChecker(), else hidden;
    // gameOverHomeButton and gameOverReplyButton hidden until the missions block has run.
}

void LevelStatusUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
