// The progress tracker follows the runner over the placed track: the segment,
// zone and ground it publishes, the stairway and end rules, the level end past
// the end segment's middle, the progress bar at each level's start, and the
// next level's values saved at level completion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/AIMovementController.h"
#include "track/SpawnerRig.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {
namespace {

using Platform::LogLevel;
using Platform::Vector3;
using Testing::SegmentWith;
using Testing::SpawnerRig;

// Level 22 (Brimwold, the run's first): the opening [0, 50), three main
// segments of 15 to 95 and the end [95, 135), its middle at 115. Level 23
// (Garage, a floor below): the stairway down [135, 165), one main segment to
// 225 and the end [225, 265).
Testing::Layout Floors() {
    return {
        {Environment::General,
         {{Zone::Start, {SegmentWith(ObjectName::BrimwoldInitialSegment, 50)}},
          {Zone::AscendingTransition, {SegmentWith(ObjectName::AscendingSegment, 30)}},
          {Zone::DescendingTransition, {SegmentWith(ObjectName::DescendingSegment, 30)}}}},
        {Environment::Brimwold,
         {{Zone::Primary,
           {SegmentWith(ObjectName::BrimwoldSegment_1, 15),
            SegmentWith(ObjectName::BrimwoldSegment_2, 15),
            SegmentWith(ObjectName::BrimwoldSegment_3, 15)}},
          {Zone::End, {SegmentWith(ObjectName::BrimwoldEndingSegment, 40)}}}},
        {Environment::Garage,
         {{Zone::Primary, {SegmentWith(ObjectName::GarageSegment_1, 60)}},
          {Zone::End, {SegmentWith(ObjectName::GarageEndingSegment, 40)}}}},
    };
}

constexpr float kFirstEndMid = 115;

std::shared_ptr<const LTEP> AllOf(Environment environment) {
    return Testing::Weights({{1, {{environment, 100}}},
                             {2, {{environment, 100}}},
                             {3, {{environment, 100}}},
                             {4, {{environment, 100}}}});
}

/*
 * The spawner's rig with what the tracker talks to: the in-run header's
 * pause button, the progress bar and a boss that has entered. Levels after
 * the saved 22 are Garage unless the test says otherwise.
 */
class TrackerRig : public SpawnerRig {
  public:
    explicit TrackerRig(
        std::shared_ptr<const LevelInterestSequence> factors = Testing::OneChunkPerLevel(),
        Environment later = Environment::Garage)
        : SpawnerRig(Floors(), 4, std::move(factors), AllOf(later)) {
        Platform::GameObject* header = world.CreateGameObject("Header");
        header->AddComponent<InGameHeaderUIController>()->pauseButton =
            Platform::UIFactory::CreateButton(*header, "Pause Button", Platform::UIPlace::Fill(),
                                              "II", 40, Platform::Color::white);
        bar = world.CreateGameObject("Levels")->AddComponent<LevelProgressionStatus>();
        boss = world.CreateGameObject("Boss")->AddComponent<AIMovementController>();
        world.Step();  // their start steps
    }

    Platform::Button& pauseButton() const {
        return *InGameHeaderUIController::instance->pauseButton;
    }
    // As the running state leaves it: pausable, the button shown with its handler.
    void MakePausable() {
        gm->isPausable = true;
        InGameHeaderUIController::ClearPauseButton(true);
        pauseButton().onClick.Add([] {});
    }
    // The boss back on the track behind the runner.
    void BossEntered() {
        boss->StopAllCoroutines();
        boss->isBanishing = false;
        boss->hasEntered = true;
    }
    // Steps until the tracker walks the level at `index`.
    void UntilTracking(int index) {
        for (int i = 0; i < 600 && !(tracker->spawnedLevelDataIndex == index && tracker->levelMap);
             ++i)
            world.Step();
        ASSERT_EQ(tracker->spawnedLevelDataIndex, index);
        ASSERT_TRUE(tracker->levelMap);
    }
    const LevelMap& Plan(std::size_t level) const {
        return *spawner->spawnedLevelDatas[level]->levelMap;
    }

    LevelProgressionStatus* bar = nullptr;
    AIMovementController* boss = nullptr;
};

bool InSegment(const Segment& segment, float z) {
    return segment.enter->position().z <= z && z < segment.exit->position().z;
}

// --- Following the runner -------------------------------------------------------------

TEST(ProgressTracker, PublishesTheRunnersSegmentZoneAndGroundAndAppliesEachZonesRules) {
    TrackerRig rig;
    rig.Activate();
    rig.UntilTracking(0);
    for (int i = 0; i < 30 && rig.stats->currSegment == nullptr; ++i)
        rig.world.Step();
    rig.BossEntered();
    std::vector<Zone> met;
    std::int64_t steps = rig.world.fixedStepCount();
    bool transitioningBefore = rig.stats->isTransitioning;
    rig.RunTo(260, 0.25f, [&] {
        if (rig.world.fixedStepCount() == steps)
            return;  // no physics step in this frame
        steps = rig.world.fixedStepCount();
        const float z = rig.runnerZ();
        const Segment* segment = rig.stats->currSegment;
        ASSERT_NE(segment, nullptr);
        ASSERT_TRUE(InSegment(*segment, z)) << "at " << z;
        ASSERT_EQ(rig.tracker->segmentMap->spawnedSegment, segment);
        const Zone zone = rig.tracker->segmentMap->zone;
        EXPECT_EQ(rig.stats->currZone, zone) << "at " << z;
        EXPECT_EQ(rig.stats->lowestChunkYGround, segment->lowestYGround);
        EXPECT_FLOAT_EQ(rig.tracker->currentPlayerZ, z);
        if (met.empty() || met.back() != zone)
            met.push_back(zone);

        // Stairways transition and send the boss away, the end sends it away
        // and leaves the mark alone, every other zone clears the mark.
        const bool stairway =
            zone == Zone::AscendingTransition || zone == Zone::DescendingTransition;
        if (stairway)
            EXPECT_TRUE(rig.stats->isTransitioning) << "at " << z;
        else if (zone == Zone::End)
            EXPECT_EQ(rig.stats->isTransitioning, transitioningBefore) << "at " << z;
        else
            EXPECT_FALSE(rig.stats->isTransitioning) << "at " << z;
        EXPECT_EQ(rig.boss->isBanishing, stairway || zone == Zone::End) << "at " << z;

        // Every step from a fresh mark and a boss behind the runner.
        rig.stats->isTransitioning = transitioningBefore = !rig.stats->isTransitioning;
        rig.BossEntered();
        rig.facade->levelEndReached = false;
    });
    EXPECT_EQ(met, (std::vector<Zone>{Zone::Start, Zone::Primary, Zone::End,
                                      Zone::DescendingTransition, Zone::Primary, Zone::End}));
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 0) << rig.log.AllText();
}

TEST(ProgressTracker, TheEndSegmentTakesPausingAwayUntilItsMiddleAndRaisesTheLevelEndOnceBeyond) {
    TrackerRig rig;
    rig.Activate();
    rig.MakePausable();
    std::int64_t steps = rig.world.fixedStepCount();
    float previousStepZ = 0;
    std::vector<float> raisedAt;
    bool metTheMiddle = false;
    rig.RunTo(134, 0.25f, [&] {
        if (rig.world.fixedStepCount() == steps)
            return;
        steps = rig.world.fixedStepCount();
        const float z = rig.runnerZ();
        const bool inEnd = rig.stats->currZone == Zone::End;
        const bool blocked = !rig.gm->isPausable;
        EXPECT_EQ(blocked, inEnd && z < kFirstEndMid) << "at " << z;
        EXPECT_EQ(rig.pauseButton().gameObject()->activeSelf(), !blocked) << "at " << z;
        EXPECT_EQ(rig.pauseButton().onClick.Count(), blocked ? 0 : 1) << "at " << z;
        if (z == kFirstEndMid) {
            metTheMiddle = true;
            EXPECT_FALSE(rig.facade->levelEndReached) << "neither before nor past it";
        }
        if (rig.facade->levelEndReached) {
            raisedAt.push_back(z);
            EXPECT_LE(previousStepZ, kFirstEndMid) << "the first step past the middle";
            rig.facade->levelEndReached = false;  // as the running state does
        }
        previousStepZ = z;
        rig.MakePausable();
    });
    ASSERT_EQ(raisedAt.size(), 1u) << "once in the segment";
    EXPECT_GT(raisedAt[0], kFirstEndMid);
    EXPECT_TRUE(metTheMiddle);
}

TEST(ProgressTracker, OneStepOverSeveralSegmentsRaisesTheLevelEndInThatStep) {
    TrackerRig rig;
    rig.Activate();
    rig.RunTo(66, 0.25f);  // in the second main segment
    ASSERT_EQ(rig.stats->currSegment, rig.Plan(0).segmentMaps[2]->spawnedSegment);
    const Segment* end = rig.Plan(0).segmentMaps.back()->spawnedSegment;
    ASSERT_NE(end, nullptr);

    rig.SetRunnerZ(kFirstEndMid + 1);  // past two segments and the end's middle
    rig.StepFixed();
    EXPECT_TRUE(rig.facade->levelEndReached);
    EXPECT_EQ(rig.stats->currSegment, end);
    EXPECT_EQ(rig.stats->currZone, Zone::End);
    EXPECT_FALSE(rig.tracker->segmentChanged);

    // Taken by the running state, it is not raised again in that segment.
    rig.facade->levelEndReached = false;
    bool again = false;
    rig.RunTo(134, 0.25f, [&] { again = again || rig.facade->levelEndReached; });
    EXPECT_FALSE(again);
}

TEST(ProgressTracker, AResetTrackStartsTheWalkOverAtItsFirstLevel) {
    TrackerRig rig;
    rig.Activate();
    rig.RunTo(150, 0.5f);
    ASSERT_EQ(rig.tracker->spawnedLevelDataIndex, 1);
    rig.facade->Reset();
    EXPECT_FALSE(rig.tracker->isTrackingProgress);
    rig.SetRunnerZ(10);
    rig.facade->ActivateSpawn();
    for (int i = 0; i < 30 && rig.stats->currZone != Zone::Start; ++i)
        rig.world.Step();
    EXPECT_EQ(rig.tracker->spawnedLevelDataIndex, 0);
    EXPECT_EQ(rig.stats->currZone, Zone::Start);
    EXPECT_EQ(rig.stats->currSegment, rig.Plan(0).segmentMaps[0]->spawnedSegment);
}

// --- The progress bar -------------------------------------------------------------------

// Each level's bar ends where its last segment begins.
TEST(ProgressTracker, EachLevelStartsTheBarAfreshUpToItsLastSegment) {
    TrackerRig rig;
    rig.Activate();
    rig.UntilTracking(0);
    EXPECT_EQ(rig.bar->initialPosition, Vector3::zero);
    EXPECT_EQ(rig.bar->endPosition, Vector3(0, 0, 95));
    EXPECT_EQ(rig.bar->progression, 0);

    rig.bar->initialPosition = Vector3(0, 0, 7);
    rig.bar->progression = 42;
    rig.RunTo(136, 0.5f);
    rig.UntilTracking(1);
    EXPECT_EQ(rig.bar->initialPosition, Vector3::zero);
    EXPECT_EQ(rig.bar->endPosition, Vector3(0, 0, 90)) << "the stairway and the main segment";
    EXPECT_EQ(rig.bar->progression, 0);
}

TEST(ProgressTracker, ALevelOfOneSegmentFillsTheBarOverItsWholeLength) {
    // No main chunks after the first level, and no stairway on one floor: the
    // next level is its end segment alone.
    TrackerRig rig(Testing::Factors(std::vector<int>(100, 0)), Environment::Brimwold);
    rig.Activate();
    rig.RunTo(136, 0.5f);
    rig.UntilTracking(1);
    ASSERT_EQ(rig.Plan(1).segmentMaps.size(), 1u);
    EXPECT_EQ(rig.bar->endPosition, Vector3(0, 0, 40));
}

// --- The completed level ----------------------------------------------------------------

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgressTracker, ACompletedLevelSavesTheLevelAfterTheRunnersAsTheTrackPlannedIt) {
    TrackerRig rig(Testing::Factors({2, 3, 3, 4}));
    rig.Activate();
    rig.UntilTracking(0);
    for (int i = 0; i < 600 && rig.spawner->spawnedLevelDatas.size() < 2; ++i)
        rig.world.Step();
    ASSERT_EQ(rig.spawner->spawnedLevelDatas.size(), 2u);
    const LevelMap& next = rig.Plan(1);
    ASSERT_EQ(next.levelNo, 23);
    rig.saved().triggerTutorial = true;
    rig.facade->levelEndReached = true;
    const std::string before = FileBytes(rig.data->dataFilePath);

    rig.facade->UpdateLevelData();
    EXPECT_EQ(rig.saved().currentLevel, 23);
    EXPECT_EQ(rig.saved().lastEnvironment, Environment::Garage);
    EXPECT_EQ(rig.saved().numberOfChunks, next.numberOfChunks);
    EXPECT_EQ(rig.saved().numberOfChunks, 4 + 5);
    EXPECT_FALSE(rig.saved().triggerTutorial);
    EXPECT_FALSE(rig.facade->levelEndReached);
    EXPECT_NE(FileBytes(rig.data->dataFilePath), before) << "saved";
    EXPECT_EQ(rig.log.Count(LogLevel::Warning), 0);
}

TEST(ProgressTracker, ACompletedLevelWithTheNextNotYetTakenSavesItsDerivedValues) {
    TrackerRig rig(Testing::Factors({2, 3, 3, 4}));
    rig.Activate();
    rig.UntilTracking(0);
    ASSERT_EQ(rig.spawner->spawnedLevelDatas.size(), 1u);
    const std::string before = FileBytes(rig.data->dataFilePath);

    rig.facade->UpdateLevelData();
    EXPECT_EQ(rig.saved().currentLevel, 23);
    EXPECT_EQ(rig.saved().lastEnvironment, Environment::Garage);
    EXPECT_EQ(rig.saved().numberOfChunks, 4 + 5);
    EXPECT_NE(FileBytes(rig.data->dataFilePath), before);
    EXPECT_EQ(rig.log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(rig.log.Contains("level 23 is not planned yet")) << rig.log.AllText();
}

}  // namespace
}  // namespace Vellicor
