#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "flow/FlowScene.h"
#include "platform/storage/DataFolder.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"

namespace Testing {

// Where a world z lies on the track, the floating-origin shifts given back.
inline float TrackZ(float worldZ) {
    const Vellicor::PlayerStatsManager& stats = *Vellicor::PlayerStatsManager::instance;
    return worldZ + static_cast<float>(stats.repositionCount) * stats.repositionLimit;
}

// The game scene started on `dataDir`, as the program starts with --data-dir,
// and booted into ApplicationStart; `beforeStart` may change the save once it
// is read, before the track starts from it.
template <class BeforeStart>
inline void StartOn(FlowScene& f, const std::filesystem::path& dataDir, BeforeStart beforeStart) {
    Platform::DataFolder::SetPath(dataDir);
    f.world.Step(5);
    f.scene = Vellicor::Scenes::FindGameScene();
    f.gm = f.scene.gameManager;
    f.DailyRewardTaken();
    beforeStart();
    f.world.Step(11);
    // Past the mission tutorial, as FlowScene's own start is.
    f.saved().uiTutorial.missionAfterFirstLevel = true;
}

// Boots the scene until its first segment stands, then lets the runner run
// as a run does once the camera's opening has ended. It is the runner of
// its moves alone: without the contact rules it runs through what it meets
// and never waits at a tutorial point for an input.
inline void StartRunning(FlowScene& f) {
    f.world.Destroy(f.scene.player->GetComponent<Vellicor::PlayerCollisionManager>());
    Vellicor::PlayerMovementController::instance->plClMngr = nullptr;
    for (int i = 0; i < 300 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
    ASSERT_TRUE(f.spawn().isStartingAreaSet);
    // The menu, entered once the starting area stands, puts the camera in its
    // opening pose: the run begins after that.
    for (int i = 0; i < 10 && f.current() != Vellicor::GameStateName::GamePreparation; ++i)
        f.world.Step();
    ASSERT_EQ(f.current(), Vellicor::GameStateName::GamePreparation);
    f.session().hasGameSessionStarted = true;
    f.camera().hasBeginningTransitionCompleted = true;
    Vellicor::PlayerMovementController::instance->SetInitialRunConditions();
}

}  // namespace Testing
