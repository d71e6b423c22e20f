#include "flow/ScoreManager.h"

#include "flow/GameManager.h"
#include "platform/core/Time.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "runner/PlayerStatsManager.h"
#include "ui/shell/HomeHeaderUIController.h"

namespace Vellicor {

void ScoreManager::Start() {
    defaultPerSecondMultiplier = 10;
    tempScore = 0.0f;
}

void ScoreManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// Single precision, multiplied from left to right, so that the score a run
// shows is the same on every machine.
void ScoreManager::Update() {
    if (!startScore)
        return;
    const float experienceLevel =
        static_cast<float>(GameDataManager::instance->gameData.progress.playerXPLevel);
    const float multiplier = static_cast<float>(PlayerStatsManager::instance->scoreMultiplier);
    tempScore += Platform::Time::deltaTime() * static_cast<float>(defaultPerSecondMultiplier) *
                 GameManager::instance->globalSpeedFactor * experienceLevel * multiplier;
    currentScore = static_cast<int>(tempScore);
}

// Only a better score is saved; an equal one saves nothing.
void ScoreManager::SaveHighScore() {
    GameData& saved = GameDataManager::instance->gameData;
    if (saved.score.highestScore >= currentScore)
        return;
    saved.score.highestScore = currentScore;
    saved.achievementResource.TotalScore = saved.score.highestScore;
    GameDataManager::instance->SaveGameData();
    HomeHeaderUIController::Refresh();
}

// The callers reset the coin count afterwards.
void ScoreManager::SaveCurrentCoin() {
    Ledger::Change(Currency::Coins, currenCoin, LedgerReason::RunCoins);
    GameDataManager::instance->SaveGameData();
    HomeHeaderUIController::Refresh();
}

}  // namespace Vellicor
