/*
 * Follows missions through the save and the read-only mission content. The save holds a counter
 * for each countable kind of mission, and a count and a done flag for each slot.
 * UpdateMissionProgress carries the counters into the slots, and GoToNextMission clears both for a
 * finished set. Mission lookups go through MissionAt on the cached currentMissionSet, which Start,
 * the snapshot and the after-values call refresh from the save. Where the save, the content or a
 * slot is absent, queries answer with a neutral value such as 0, false or null.
 */
#include "progress/MissionManager.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "progress/GameDataManager.h"
#include "services/AnalyticsManager.h"

namespace Vellicor {

namespace {

// Points into the live manager's data, so a write through it changes the game's state at once but
// reaches storage only with Save. Null while there is no data manager.
GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

void Save() {
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->SaveGameData();
}

// Slot i of a saved list, or null where the list is shorter.
template <class List>
auto* SlotOf(List& list, int i) {
    // The sign is tested first, because a negative index cast to an unsigned size would become a
    // huge number.
    return i >= 0 && static_cast<std::size_t>(i) < list.size()
               ? &list[static_cast<std::size_t>(i)]
               : nullptr;
}

}  // namespace

// Only the first copy becomes the instance, but each copy fills in its own assets where the scene
// left them empty.
void MissionManager::Awake() {
    if (instance == nullptr)
        instance = this;
    if (!scriptableMissionData)
        scriptableMissionData = Platform::Resources::Load<MissionsData>(MissionsData::kPath);
    if (!scriptableMissionIcons)
        scriptableMissionIcons = Platform::Resources::Load<MissionIcons>(MissionIcons::kPath);
    if (!scriptableMissionSkipIcons) {
        scriptableMissionSkipIcons =
            Platform::Resources::Load<MissionSkipIcons>(MissionSkipIcons::kPath);
    }
}

void MissionManager::Start() {
    currentMissionSet = SavedSet();
    iconAfterCompleteMission = IconOf(MissionsType::Done);
    // The snapshot skips slots without a mission, so starting from an empty record leaves those
    // slots blank.
    currentMissionSetsInfoBefore = CurrentMissionSetsInfoBefore{};
    SetCurrentMissionValuesBefore();
}

void MissionManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// The raw index from the save, not limited to the sets that exist; SetAt does the limiting when
// the index is used.
int MissionManager::SavedSet() const {
    const GameData* saved = Saved();
    return saved != nullptr ? saved->missionProgress.currenMissionSet : 0;
}

int MissionManager::SetCount() const {
    return scriptableMissionData ? static_cast<int>(scriptableMissionData->missionSets.size()) : 0;
}

const MissionSet* MissionManager::SetAt(int index) const {
    const int count = SetCount();
    // Must come before the clamp, whose upper bound would be -1 and so lie below its lower bound.
    // With 5 sets, index 9 reads set 4 and index -2 reads set 0.
    if (count == 0)
        return nullptr;
    return &scriptableMissionData->missionSets[static_cast<std::size_t>(
        std::clamp(index, 0, count - 1))];
}

const MissionSet* MissionManager::CurrentSet() const {
    return SetAt(currentMissionSet);
}

const Mission* MissionManager::MissionAt(int i) const {
    const MissionSet* set = CurrentSet();
    return set != nullptr ? SlotOf(set->missions, i) : nullptr;
}

std::string MissionManager::IconOf(MissionsType type) const {
    if (scriptableMissionIcons) {
        const auto found = scriptableMissionIcons->missionIcons.find(type);
        if (found != scriptableMissionIcons->missionIcons.end())
            return found->second;
    }
    return "";
}

std::string MissionManager::SkipIconOf(MissionSkipWay way) const {
    if (scriptableMissionSkipIcons) {
        const auto found = scriptableMissionSkipIcons->missionSkipIcons.find(way);
        if (found != scriptableMissionSkipIcons->missionSkipIcons.end())
            return found->second;
    }
    return "";
}

// Returns a pointer to a member, so that reading, setting and zeroing a counter share this one
// mapping. A new kind needs a case here; until then its count reads 0 and writes to it change
// nothing.
int MissionResource::*MissionManager::CounterOf(MissionsType type) {
    switch (type) {
        case MissionsType::CoinCollection:
            return &MissionResource::CoinCollection;
        case MissionsType::MagnetCollection:
            return &MissionResource::MagnetCollection;
        case MissionsType::JetpackCollection:
            return &MissionResource::JetpackCollection;
        case MissionsType::MultiplierCollection:
            return &MissionResource::MultiplierCollection;
        case MissionsType::SuperJumpCollection:
            return &MissionResource::SuperJumpCollection;
        case MissionsType::LaneSwitchInteraction:
            return &MissionResource::LaneSwitchInteraction;
        case MissionsType::JumpInteraction:
            return &MissionResource::JumpInteraction;
        case MissionsType::SlideInteraction:
            return &MissionResource::SlideInteraction;
        case MissionsType::UseCoin:
            return &MissionResource::UseCoin;
        case MissionsType::UseGem:
            return &MissionResource::UseGem;
        case MissionsType::UseHoverboard:
            return &MissionResource::UseHoverboard;
        case MissionsType::UseToiletPaperRoll:
            return &MissionResource::UseToiletPaperRoll;
        case MissionsType::TargetScore:
            return &MissionResource::TargetScore;
        case MissionsType::BeatSelfScore:
            return &MissionResource::BeatSelfScore;
        default:
            return nullptr;
    }
}

// Rereads the set index first, so that the texts, goals and icons come from the same set as the
// saved counts and flags copied beside them.
void MissionManager::SetCurrentMissionValuesBefore() {
    currentMissionSet = SavedSet();
    const GameData* saved = Saved();
    CurrentMissionSetsInfoBefore& before = currentMissionSetsInfoBefore;
    for (std::size_t i = 0; i < CurrentMissionSetsInfoBefore::kSlots; ++i) {
        const int slot = static_cast<int>(i);
        const Mission* mission = MissionAt(slot);
        if (mission == nullptr)
            continue;
        before.missionNameText[i] = mission->missionText;
        before.missionGoalInt[i] = mission->missionGoal_Int;
        const int* count =
            saved != nullptr ? SlotOf(saved->missionProgress.currentMissionProgressCount, slot)
                             : nullptr;
        before.currentMissionProgress[i] = count != nullptr ? *count : 0;
        before.skipWayCount[i] = mission->skipWayCount;
        before.iconForMission[i] = IconOf(mission->currentMissionType);
        before.iconForSkipMission[i] = SkipIconOf(mission->skipWay);
        before.missionCompleted[i] = GetCurrentMissionIsCompleted(slot);
    }
}

// Fills one shared record, so each call replaces the slot asked for before. When slot i has no
// mission the record keeps its earlier contents.
void MissionManager::GetCurrentMissionValuesAfter(int i) {
    currentMissionSet = SavedSet();
    const Mission* mission = MissionAt(i);
    if (mission == nullptr)
        return;
    CurrentMissionSetsInfo& after = currentMissionSetsInfoAfter;
    after.missionNameText = mission->missionText;
    after.missionGoalInt = mission->missionGoal_Int;
    const GameData* saved = Saved();
    const int* count =
        saved != nullptr ? SlotOf(saved->missionProgress.currentMissionProgressCount, i) : nullptr;
    after.currentMissionProgress = count != nullptr ? *count : 0;
    after.skipWayCount = mission->skipWayCount;
    after.iconForMission = IconOf(mission->currentMissionType);
    after.iconForSkipMission = SkipIconOf(mission->skipWay);
}

bool MissionManager::GetCurrentMissionIsCompleted(int i) const {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return false;
    // A vector of bool packs its elements and has no addressable bool to point at, so SlotOf
    // cannot serve here and the range is checked by hand.
    const std::vector<bool>& flags = saved->missionProgress.missionsCompleted;
    return i >= 0 && static_cast<std::size_t>(i) < flags.size() &&
           flags[static_cast<std::size_t>(i)];
}

// Also keeps the answer in missionSkipWay, which is why this query is not const. A slot without a
// mission resets it to Unset.
MissionSkipWay MissionManager::GetCurrentMissionSkipWay(int i) {
    const Mission* mission = MissionAt(i);
    missionSkipWay = mission != nullptr ? mission->skipWay : MissionSkipWay::Unset;
    return missionSkipWay;
}

int MissionManager::GetCurrentMissionSkipWayCount(int i) const {
    const Mission* mission = MissionAt(i);
    return mission != nullptr ? mission->skipWayCount : 0;
}

int MissionManager::GetCurrentMissionGoalInt(int i) const {
    const Mission* mission = MissionAt(i);
    return mission != nullptr ? mission->missionGoal_Int : 0;
}

int MissionManager::GetHowManyMissionCompleted() const {
    const MissionSet* set = CurrentSet();
    if (set == nullptr)
        return 0;
    int done = 0;
    // Bounded by the set's missions, not by the saved flags, so surplus flags in the save are not
    // counted.
    for (int i = 0; i < static_cast<int>(set->missions.size()); ++i) {
        if (GetCurrentMissionIsCompleted(i))
            ++done;
    }
    return done;
}

// Measures against the cached set. After GoToNextMission the index has to be reread, by the
// snapshot or the after-values call, before this works on the new set.
void MissionManager::UpdateMissionProgress() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    MissionProgress& progress = saved->missionProgress;
    for (std::size_t i = 0; i < progress.currentMissionProgressCount.size(); ++i) {
        const Mission* mission = MissionAt(static_cast<int>(i));
        if (mission == nullptr)
            continue;
        const int count = GetMissionsTypeWiseCurrentCount(mission->currentMissionType);
        progress.currentMissionProgressCount[i] = count;
        // With a goal of 50 and a counter of 63 the slot stores 63 and its flag goes up. If the
        // counter is later lower, the count follows it but the flag stays up, so a mission once
        // done remains done.
        if (count >= mission->missionGoal_Int && i < progress.missionsCompleted.size())
            progress.missionsCompleted[i] = true;
    }
    Save();
}

// One lowered or absent flag is enough for false. A set with no missions counts as complete, since
// the loop finds nothing unfinished.
bool MissionManager::IsAllMissionComplete() const {
    const MissionSet* set = CurrentSet();
    if (set == nullptr)
        return false;
    for (int i = 0; i < static_cast<int>(set->missions.size()); ++i) {
        if (!GetCurrentMissionIsCompleted(i))
            return false;
    }
    return true;
}

void MissionManager::GoToNextMission() {
    GameData* saved = Saved();
    // With 5 sets, indexes 0 to 3 can move on and index 4 stays, so the last set neither raises
    // the experience level again nor loses its flags.
    if (saved != nullptr && saved->missionProgress.currenMissionSet < SetCount() - 1) {
        MissionProgress& progress = saved->missionProgress;
        // A damaged save's negative index moves on from the first set.
        progress.currenMissionSet = std::max(progress.currenMissionSet, 0) + 1;
        saved->progress.playerXPLevel += 1;
        // The index has already been raised, so finishing set 0 logs Mission_Completed_1.
        AnalyticsManager::LogEvent("Mission_Completed_" +
                                   std::to_string(progress.currenMissionSet));
        // The finished set is the cached one: currentMissionSet is not read again here.
        if (const MissionSet* finished = CurrentSet()) {
            for (std::size_t i = 0; i < finished->missions.size(); ++i) {
                // Counters are zeroed by kind, so a mission of the same kind in the next set
                // starts from nothing. Kinds outside the finished set keep what they have
                // gathered.
                MissionsTypeCurrentCountReset(finished->missions[i].currentMissionType);
                if (i < progress.missionsCompleted.size())
                    progress.missionsCompleted[i] = false;
                if (i < progress.currentMissionProgressCount.size())
                    progress.currentMissionProgressCount[i] = 0;
            }
        }
        // One save after the loop stores the new index, the level and the cleared slots together;
        // the counter reset does not save by itself.
        Save();
    }
    Platform::Log::Info("DONE");
}

// Gives 0 both for a kind without a counter and when there is no save, so callers cannot tell
// these from a counter at zero.
int MissionManager::GetMissionsTypeWiseCurrentCount(MissionsType type) const {
    int MissionResource::*counter = CounterOf(type);
    const GameData* saved = Saved();
    return counter != nullptr && saved != nullptr ? saved->missionResource.*counter : 0;
}

void MissionManager::MissionsTypeCurrentCountReset(MissionsType type) {
    int MissionResource::*counter = CounterOf(type);
    if (GameData* saved = Saved(); counter != nullptr && saved != nullptr)
        saved->missionResource.*counter = 0;
}

// Changes the counter alone. The slot's count and flag follow at the next UpdateMissionProgress,
// provided a mission of that kind is in the cached set.
void MissionManager::SetMissionsTypeWiseCurrentCount(int count, MissionsType type) {
    Platform::Log::Info("Mission count ", count);
    int MissionResource::*counter = CounterOf(type);
    if (GameData* saved = Saved(); counter != nullptr && saved != nullptr)
        saved->missionResource.*counter = count;
    Save();
}

void MissionManager::CheckCurrentMissionStatus() const {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    const MissionProgress& progress = saved->missionProgress;
    for (std::size_t i = 0; i < progress.missionsCompleted.size(); ++i) {
        // The two saved lists may differ in length, so a flag without a matching count is logged
        // with 0.
        const int* count = SlotOf(progress.currentMissionProgressCount, static_cast<int>(i));
        Platform::Log::Info("Mission ", i, ": done ", progress.missionsCompleted[i] ? 1 : 0,
                            ", count ", count != nullptr ? *count : 0);
    }
}

// Raises the flag without touching the count or the counter. UpdateMissionProgress does not lower
// it again, so it holds until GoToNextMission clears the set.
void MissionManager::SetCurrentMissionCompletionStatus(int i) {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    std::vector<bool>& flags = saved->missionProgress.missionsCompleted;
    if (i >= 0 && static_cast<std::size_t>(i) < flags.size())
        flags[static_cast<std::size_t>(i)] = true;
    Save();
}

}  // namespace Vellicor
