#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "progress/MissionResource.h"
#include "progress/MissionsData.h"

namespace Vellicor {

// One slot of the current set as it stands in the save.
struct CurrentMissionSetsInfo {
    std::string missionNameText;
    int missionGoalInt = 0;
    int currentMissionProgress = 0;
    int skipWayCount = 0;
    std::string iconForMission;
    std::string iconForSkipMission;
};

// The four slots as they stood when the run began, for the panel to animate from.
struct CurrentMissionSetsInfoBefore {
    static constexpr std::size_t kSlots = 4;
    std::array<std::string, kSlots> missionNameText{};
    std::array<int, kSlots> missionGoalInt{};
    std::array<int, kSlots> currentMissionProgress{};
    std::array<int, kSlots> skipWayCount{};
    std::array<std::string, kSlots> iconForMission{};
    std::array<std::string, kSlots> iconForSkipMission{};
    std::array<bool, kSlots> missionCompleted{};
};

/*
 * Missions, in sets of four played in the order of "Missions Data". Gameplay
 * raises the mission counters in the save; UpdateMissionProgress copies each
 * slot's counter into its saved count (uncapped) and raises its flag once the
 * goal is reached (a flag is never lowered there). When a set is done,
 * GoToNextMission moves to the next set, raises the experience level (the run
 * score's multiplier) by one and zeroes the finished set's counters; the last
 * set stays for good, done.
 *
 * A saved set index past the content's sets reads the last set (and a
 * negative one the first), so a shorter content never reads out of range.
 */
class MissionManager : public Platform::Component {
  public:
    static inline MissionManager* instance = nullptr;

    // The scene's assets; read by their paths when the scene sets none.
    std::shared_ptr<const MissionsData> scriptableMissionData;
    std::shared_ptr<const MissionIcons> scriptableMissionIcons;
    std::shared_ptr<const MissionSkipIcons> scriptableMissionSkipIcons;
    // The saved set index as last read (start, snapshot, after-values).
    int currentMissionSet = 0;
    std::string iconAfterCompleteMission;
    MissionSkipWay missionSkipWay = MissionSkipWay::Unset;  // last asked for
    CurrentMissionSetsInfo currentMissionSetsInfoAfter;
    CurrentMissionSetsInfoBefore currentMissionSetsInfoBefore;
    MissionsType missionsType = MissionsType::Unset;  // not used

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The snapshot of the four slots before a run.
    void SetCurrentMissionValuesBefore();
    // Fills currentMissionSetsInfoAfter for slot i from the save.
    void GetCurrentMissionValuesAfter(int i);
    bool GetCurrentMissionIsCompleted(int i) const;
    MissionSkipWay GetCurrentMissionSkipWay(int i);
    int GetCurrentMissionSkipWayCount(int i) const;
    int GetCurrentMissionGoalInt(int i) const;
    int GetHowManyMissionCompleted() const;
    void UpdateMissionProgress();
    bool IsAllMissionComplete() const;
    void GoToNextMission();

    int GetMissionsTypeWiseCurrentCount(MissionsType type) const;
    // Zeroes the counter; the caller saves.
    void MissionsTypeCurrentCountReset(MissionsType type);
    // Sets the counter (the skip sets it to the goal) and saves.
    void SetMissionsTypeWiseCurrentCount(int count, MissionsType type);
    // Walks the saved flags and counts; changes nothing.
    void CheckCurrentMissionStatus() const;
    void SetCurrentMissionCompletionStatus(int i);

    // The number of sets in the content (0 without it).
    int SetCount() const;
    // The cached set, or null without content.
    const MissionSet* CurrentSet() const;
    // Mission i of the cached set, or null.
    const Mission* MissionAt(int i) const;
    std::string IconOf(MissionsType type) const;
    std::string SkipIconOf(MissionSkipWay way) const;

    // The counter of a kind, or null for the kinds without one.
    static int MissionResource::*CounterOf(MissionsType type);

  private:
    int SavedSet() const;
    const MissionSet* SetAt(int index) const;
};

}  // namespace Vellicor
