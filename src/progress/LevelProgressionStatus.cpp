/*
 * Turns the runner's movement into the fill of a progress bar. FixedUpdate gathers the reported
 * distance in progression, and Update divides that sum by the level's z span. The two end points
 * are only read here, so the bar stands still until they have been set.
 */
#include "progress/LevelProgressionStatus.h"

#include <string>

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"

namespace Vellicor {

void LevelProgressionStatus::Awake() {
    if (instance == nullptr)
        instance = this;
}

void LevelProgressionStatus::Start() {
    if (GameDataManager::instance != nullptr)
        AssignLevelUIData(GameDataManager::instance->gameData.levelData.currentLevel);
    if (const auto* runner = Platform::FindObjectOfType<PlayerMovementController>())
        playerPosition = runner->transform();
}

void LevelProgressionStatus::OnDestroy() {
    // A later copy never took the pointer in Awake, so destroying it must leave the first one
    // registered.
    if (instance == this)
        instance = nullptr;
}

void LevelProgressionStatus::FixedUpdate() {
    PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats != nullptr && stats->hasMoved) {
        // Clearing the flag consumes the report, so one movement is added once even when several
        // physics steps pass before the next one.
        stats->hasMoved = false;
        progression += stats->movedAmount;
    }
}

void LevelProgressionStatus::Update() {
    if (endPosition == Platform::Vector3::zero || progressFiller == nullptr)
        return;
    const float length = endPosition.z - initialPosition.z;
    if (length <= 0)
        return;  // no share of a length that is not there
    progressFiller->SetFillAmount(progression / length);
}

void LevelProgressionStatus::AssignLevelUIData(int currentLevel) {
    if (progressFiller != nullptr)
        progressFiller->SetFillAmount(0);
    if (nextLevelText != nullptr)
        nextLevelText->text = std::to_string(currentLevel + 1);
}

void LevelProgressionStatus::InitialLevelProgress() {
    if (progressFiller != nullptr)
        progressFiller->SetFillAmount(0);
    if (currentLevelText != nullptr)
        currentLevelText->text.clear();
    if (nextLevelText != nullptr)
        nextLevelText->text.clear();
}

}  // namespace Vellicor
