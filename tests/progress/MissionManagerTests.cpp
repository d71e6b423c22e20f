// The missions over the real scene and the game's "Missions Data": the saved
// counts follow the counters uncapped and the flags stay raised; a finished set
// moves on, zeroing only its own kinds' counters and raising the experience
// level, until the last set, which stays; a saved set past the content reads
// the last set.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "progress/MissionManager.h"
#include "progress/SaveFile.h"

namespace Vellicor {
namespace {

using Testing::FlowScene;

// Needs the flow scene to have been built, since the instance is dereferenced without a check.
MissionManager& Missions() {
    return *MissionManager::instance;
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class MissionProgressTest : public ::testing::Test {
  protected:
    // The tests begin in the menu, with the mission manager and the save already in place.
    MissionProgressTest() { f.IntoTheMenu(); }
    MissionProgress& progress() { return f.saved().missionProgress; }
    // Reads the content directly and does not clamp the index, so callers must stay below
    // SetCount(). The manager's own readers do clamp.
    const MissionSet& set(int index) {
        return Missions().scriptableMissionData->missionSets[static_cast<std::size_t>(index)];
    }
    // CounterOf gives a pointer to a member of the saved resources, or null for a kind without a
    // counter, so this may only be called with a kind that has one.
    int& counter(MissionsType type) {
        return f.saved().missionResource.*MissionManager::CounterOf(type);
    }
    // Every slot of the cached set reaches its goal by its counter.
    void FinishSet() {
        // Each counter is set to exactly its mission's goal, which is enough to finish it. Kinds
        // without a counter are skipped, so a set holding one would not be finished by this. The
        // update at the end turns the counters into saved counts and flags.
        for (const Mission& mission : Missions().CurrentSet()->missions) {
            if (int MissionResource::*c = MissionManager::CounterOf(mission.currentMissionType))
                f.saved().missionResource.*c = mission.missionGoal_Int;
        }
        Missions().UpdateMissionProgress();
    }
    // Reads the file back with the manager's own path and encryption settings, so a check on the
    // result proves that the change reached the disk and not just memory.
    SaveFile::LoadResult Reload() {
        const GameDataManager& data = *GameDataManager::instance;
        return SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt);
    }

    FlowScene f;
};

TEST_F(MissionProgressTest, TheContentStartsEasyWithKindsThatPlayRaises) {
    // Asserted and not just expected, because the loop below indexes sets 0 to 2 without a range
    // check.
    ASSERT_GE(Missions().SetCount(), 3);
    for (int s = 0; s < 3; ++s) {
        for (const Mission& mission : set(s).missions) {
            // A counter alone does not make a kind fit for the first sets: UseGem has one and is
            // still ruled out by the list that follows.
            EXPECT_NE(MissionManager::CounterOf(mission.currentMissionType), nullptr);
            for (MissionsType unreachable :
                 {MissionsType::SuperJumpCollection, MissionsType::UseCoin, MissionsType::UseGem,
                  MissionsType::BeatSelfScore, MissionsType::UseRewardedAds}) {
                EXPECT_NE(mission.currentMissionType, unreachable) << mission.missionText;
            }
        }
    }
    EXPECT_EQ(Missions().iconAfterCompleteMission, "Icons/MissionDone");
}

TEST_F(MissionProgressTest, CountsAreStoredUncappedAndFlagsStaySet) {
    const Mission& first = set(0).missions[0];
    counter(first.currentMissionType) = first.missionGoal_Int * 5;  // e.g. 250 of 50
    Missions().UpdateMissionProgress();
    // The stored count is five times the goal, so whoever shows it must do any capping. Only slot
    // 0 is done, which leaves the set unfinished.
    EXPECT_EQ(progress().currentMissionProgressCount[0], first.missionGoal_Int * 5);
    EXPECT_TRUE(progress().missionsCompleted[0]);
    EXPECT_TRUE(Missions().GetCurrentMissionIsCompleted(0));
    EXPECT_EQ(Missions().GetHowManyMissionCompleted(), 1);
    EXPECT_FALSE(Missions().IsAllMissionComplete());
    const auto file = Reload();
    ASSERT_EQ(file.outcome, SaveFile::Outcome::Loaded);
    EXPECT_EQ(file.data.missionProgress.currentMissionProgressCount[0], first.missionGoal_Int * 5);
    EXPECT_TRUE(file.data.missionProgress.missionsCompleted[0]);

    // The counter falls back (a skip of another kind, a reset): the flag stays.
    counter(first.currentMissionType) = 0;
    Missions().UpdateMissionProgress();
    // The count follows the counter down to 0 while the flag does not, so completion must be read
    // from the flag and not worked out from the count.
    EXPECT_EQ(progress().currentMissionProgressCount[0], 0);
    EXPECT_TRUE(progress().missionsCompleted[0]);
}

TEST_F(MissionProgressTest, TheNextSetZeroesOnlyTheFinishedKindsAndRaisesTheLevel) {
    // A kind the first set does not ask for keeps its count into the next set.
    std::vector<MissionsType> used;
    for (const Mission& mission : set(0).missions)
        used.push_back(mission.currentMissionType);
    // The test rests on the first set not asking for magnets. If the content changed so that it
    // did, the 7 planted below would be overwritten and then zeroed.
    ASSERT_EQ(std::count(used.begin(), used.end(), MissionsType::MagnetCollection), 0);
    counter(MissionsType::MagnetCollection) = 7;
    FinishSet();
    ASSERT_TRUE(Missions().IsAllMissionComplete());
    const int level = f.saved().progress.playerXPLevel;
    // Moving on changes several saved things together: the set index, the experience level, the
    // finished kinds' counters, and the four slots' flags and counts. The file is read back
    // afterwards without the test asking for a save.
    Missions().GoToNextMission();
    EXPECT_EQ(progress().currenMissionSet, 1);
    EXPECT_EQ(f.saved().progress.playerXPLevel, level + 1);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Mission_Completed_1"), 1);
    for (MissionsType kind : used)
        EXPECT_EQ(counter(kind), 0) << static_cast<int>(kind);
    EXPECT_EQ(counter(MissionsType::MagnetCollection), 7);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(progress().missionsCompleted[static_cast<std::size_t>(i)]);
        EXPECT_EQ(progress().currentMissionProgressCount[static_cast<std::size_t>(i)], 0);
    }
    const auto file = Reload();
    EXPECT_EQ(file.data.missionProgress.currenMissionSet, 1);
    EXPECT_EQ(file.data.progress.playerXPLevel, level + 1);

    // The new set is read once the index is read again.
    Missions().SetCurrentMissionValuesBefore();
    // The manager's own set index is separate from the saved one and follows it only when the
    // values are read again.
    EXPECT_EQ(Missions().currentMissionSet, 1);
    EXPECT_EQ(Missions().currentMissionSetsInfoBefore.missionNameText[0],
              set(1).missions[0].missionText);
}

TEST_F(MissionProgressTest, TheLastSetStaysDoneWithoutAnEventOrALevel) {
    const int last = Missions().SetCount() - 1;
    progress().currenMissionSet = last;
    // Refreshes the manager's cached set after the saved index was changed behind its back, so
    // both point to the last set.
    Missions().SetCurrentMissionValuesBefore();
    // Its missions may ask for what only a skip completes: done by flags.
    progress().missionsCompleted.assign(4, true);
    const int level = f.saved().progress.playerXPLevel;
    // Comparing the number of all recorded events, not one name, shows that nothing at all was
    // sent.
    const auto before = f.analytics.Names("engine").size();
    Missions().GoToNextMission();
    EXPECT_EQ(progress().currenMissionSet, last);
    EXPECT_EQ(f.saved().progress.playerXPLevel, level);
    EXPECT_EQ(f.analytics.Names("engine").size(), before);
    EXPECT_EQ(Missions().GetHowManyMissionCompleted(), 4);
    EXPECT_TRUE(Missions().IsAllMissionComplete());
}

TEST_F(MissionProgressTest, ASavedSetPastTheContentReadsTheLastSet) {
    const int last = Missions().SetCount() - 1;
    // Reading clamps the index at both ends, -3 giving set 0, but the save is not corrected: it
    // still holds last + 5 after the attempt to move on.
    progress().currenMissionSet = last + 5;
    Missions().GetCurrentMissionValuesAfter(0);
    EXPECT_EQ(Missions().currentMissionSetsInfoAfter.missionNameText,
              set(last).missions[0].missionText);
    EXPECT_EQ(Missions().GetCurrentMissionGoalInt(3), set(last).missions[3].missionGoal_Int);
    Missions().GoToNextMission();
    EXPECT_EQ(progress().currenMissionSet, last + 5);
    progress().currenMissionSet = -3;  // a damaged save
    Missions().GetCurrentMissionValuesAfter(1);
    EXPECT_EQ(Missions().currentMissionSetsInfoAfter.missionNameText,
              set(0).missions[1].missionText);
}

TEST_F(MissionProgressTest, KindsWithoutACounterReadZeroAndAreNeverWritten) {
    for (MissionsType kind :
         {MissionsType::Unset, MissionsType::UseRewardedAds, MissionsType::Done}) {
        // The 9 is dropped because there is nowhere to store it, and reading such a kind gives 0
        // instead of failing.
        Missions().SetMissionsTypeWiseCurrentCount(9, kind);
        EXPECT_EQ(Missions().GetMissionsTypeWiseCurrentCount(kind), 0);
    }
    // The contrast to the loop above: a kind with a counter is written straight into the save, and
    // its reset puts it back to 0.
    Missions().SetMissionsTypeWiseCurrentCount(12, MissionsType::UseGem);
    EXPECT_EQ(f.saved().missionResource.UseGem, 12);
    Missions().MissionsTypeCurrentCountReset(MissionsType::UseGem);
    EXPECT_EQ(f.saved().missionResource.UseGem, 0);
}

}  // namespace
}  // namespace Vellicor
