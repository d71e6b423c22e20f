#pragma once

#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "platform/core/Transform.h"
#include "scenes/RunningOnTrack.h"
#include "scenes/TrackAssets.h"
#include "track/Segment.h"

namespace Testing {

// A level's run from the menu through the play button, past the opening
// sweep. Level 2 has blockers in the middle lane; `bare` levels (3, an office
// floor, without main chunks) have none. Without `sweep` the camera's opening
// sweep is cut short where it stands (in front of the runner); with it, it
// plays to its end behind the runner.
inline void IntoTheRun(FlowScene& f, int level, bool bare, bool sweep = false) {
    using S = Vellicor::GameStateName;
    StartOn(f, f.folder.path(), [&] {
        Vellicor::LevelData& saved = f.saved().levelData;
        saved.currentLevel = level;
        saved.lastEnvironment = Vellicor::Environment::Brimwold;
        saved.triggerTutorial = false;
        if (bare)
            saved.numberOfChunks = 0;
    });
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
    for (int i = 0; i < 600 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
    f.PressPlay();
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameBeginning);
    if (sweep) {
        ASSERT_LT(f.StepUntil(S::GameRunning), 600);
        for (int i = 0; i < 60 && !f.camera().hasBeginningTransitionCompleted; ++i)
            f.world.Step();
        ASSERT_TRUE(f.camera().hasBeginningTransitionCompleted);
        return;
    }
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
}

// A piece of the content `ahead` units in front of the runner, in a lane
// (-1 left, 0 middle, 1 right), at `up` above its feet.
inline Platform::GameObject* PlaceAhead(FlowScene& f, const char* name, float ahead, int lane = 0,
                                        float up = 0.6f) {
    const Platform::Template* recipe = Vellicor::Scenes::TrackAssets::Game().templates.Find(name);
    Platform::GameObject* piece = f.world.Instantiate(*recipe);
    const Platform::Vector3 at = f.stats().thisTransform->position();
    const float x =
        f.stats().currSegment != nullptr ? f.stats().currSegment->transform()->position().x : 0.0f;
    piece->transform()->SetPosition(Platform::Vector3(
        x + static_cast<float>(lane) * f.stats().laneDistance, at.y + up, at.z + ahead));
    piece->SetActive(true);
    return piece;
}

// Steps until the piece is taken (switched off), at most `limit` frames.
inline bool RunInto(FlowScene& f, const Platform::GameObject* piece, int limit = 300) {
    for (int i = 0; i < limit && piece->activeSelf(); ++i)
        f.world.Step();
    return !piece->activeSelf();
}

}  // namespace Testing
