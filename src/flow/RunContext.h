/*
 * Gives the states short accessors that turn singleton pointers into references, looked up afresh
 * on each call. None of them checks for null, so a call before the singleton exists or after it is
 * destroyed is undefined behaviour. Code that may run at such a time tests the instance pointer
 * itself, as GameState::EnterFrom does.
 */
#pragma once

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/ScoreManager.h"
#include "progress/GameDataManager.h"
#include "progress/MissionManager.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

// The singletons that the states read and write each step. The start-up
// sequence makes all of them before the first state is entered.
inline GameManager& Manager() {
    return *GameManager::instance;
}
// Returns the live record, not a copy: the tutorial state resumes a session by writing
// gameSessionState through it, without calling ResumeGameSession.
inline GameSessionData& Session() {
    return GameSession::instance->gsData;
}
inline PlayerStatsManager& Stats() {
    return *PlayerStatsManager::instance;
}
inline PlayerMovementController& Movement() {
    return *PlayerMovementController::instance;
}
inline SpawnManager_V2& Spawn() {
    return *SpawnManager_V2::instance;
}
inline CameraController& Camera() {
    return *CameraController::instance;
}
inline ScoreManager& Score() {
    return *ScoreManager::instance;
}
inline AIMovementController& Boss() {
    return *AIMovementController::instance;
}
inline PlayerAnimationController& RunnerAnimation() {
    return *PlayerAnimationController::instance;
}
// A write through this reference changes the data in memory; ScoreManager, for one, follows its
// own changes with SaveGameData.
inline GameData& Saved() {
    return GameDataManager::instance->gameData;
}

}  // namespace Vellicor
