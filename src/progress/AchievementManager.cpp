/*
 * Compares the achievement content with the lifetime counters in the save and writes the results
 * back into the save. Content and saved states are two separate lists matched by index, so
 * reordering the content would attach old states to other goals. Each pass goes from an
 * achievement's type through CounterOf to a counter, then to the state that StateOf finds. All
 * access to the save goes through Saved(), so without a GameDataManager the methods do nothing or
 * answer 0 or false. Only UpdateAllAchievementProgress saves.
 */
#include "progress/AchievementManager.h"

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "progress/GameDataManager.h"

namespace Vellicor {

namespace {

// Points into the live save rather than at a copy, so writes through it are what the next
// SaveGameData call sees.
GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

// The saved state of achievement i; null where the saved list is shorter.
AchievementData* StateOf(GameData& saved, int i) {
    std::vector<AchievementData>& list = saved.achievementProgress;
    // The sign is tested before the cast, because a negative i would turn into a huge unsigned
    // index.
    return i >= 0 && static_cast<std::size_t>(i) < list.size()
               ? &list[static_cast<std::size_t>(i)]
               : nullptr;
}

}  // namespace

void AchievementManager::Awake() {
    if (instance == nullptr)
        instance = this;
    if (!scriptableAchievements)
        scriptableAchievements = Platform::Resources::Load<Achievements>(Achievements::kPath);
}

void AchievementManager::OnDestroy() {
    // Only the registered manager clears the pointer; destroying a second one leaves the first in
    // place.
    if (instance == this)
        instance = nullptr;
}

int AchievementManager::Count() const {
    return scriptableAchievements ? static_cast<int>(scriptableAchievements->achievement.size())
                                  : 0;
}

// Returns a pointer to member, which names a field without needing a save; the caller applies it
// to the resource it holds. A new achievement type needs a case here, otherwise it falls to null
// and its count reads 0.
int AchievementResource::*AchievementManager::CounterOf(AchievementType type) {
    switch (type) {
        case AchievementType::CoinCollection:
            return &AchievementResource::CoinCollection;
        case AchievementType::MagnetCollection:
            return &AchievementResource::MagnetCollection;
        case AchievementType::JetpackCollection:
            return &AchievementResource::JetpackCollection;
        case AchievementType::MultiplierCollection:
            return &AchievementResource::MultiplierCollection;
        case AchievementType::SuperJumpCollection:
            return &AchievementResource::SuperJumpCollection;
        case AchievementType::LaneSwitchInteraction:
            return &AchievementResource::LaneSwitchInteraction;
        case AchievementType::JumpInteraction:
            return &AchievementResource::JumpInteraction;
        case AchievementType::SlideInteraction:
            return &AchievementResource::SlideInteraction;
        case AchievementType::UseHoverboard:
            return &AchievementResource::UseHoverboard;
        case AchievementType::UseToiletPaperRoll:
            return &AchievementResource::UseToiletPaperRoll;
        case AchievementType::TotalScore:
            return &AchievementResource::TotalScore;
        default:
            return nullptr;
    }
}

int AchievementManager::GetAchievementTypeWiseCurrentCount(AchievementType type) const {
    int AchievementResource::*counter = CounterOf(type);
    const GameData* saved = Saved();
    return counter != nullptr && saved != nullptr ? saved->achievementResource.*counter : 0;
}

void AchievementManager::UpdateAllAchievementProgress() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    for (int i = 0; i < Count(); ++i) {
        const Achievement& achievement =
            scriptableAchievements->achievement[static_cast<std::size_t>(i)];
        AchievementData* state = StateOf(*saved, i);
        // A goal that the saved list has no entry for is skipped; the list isn't grown here.
        if (state == nullptr)
            continue;
        state->currentAchievementCount =
            GetAchievementTypeWiseCurrentCount(achievement.achievementType);
        // The flag is only ever raised here, so raising a target in the content later doesn't take
        // back a completion. With a target of 50, a count of 49 leaves the flag alone and 50 sets
        // it.
        if (state->currentAchievementCount >= achievement.achievementTargetCount)
            state->isCompleted = true;
    }
    GameDataManager::instance->SaveGameData();
}

bool AchievementManager::GetCurrentAchievementProgress(int i) {
    GameData* saved = Saved();
    if (saved == nullptr || i < 0 || i >= Count())
        return false;
    const Achievement& achievement =
        scriptableAchievements->achievement[static_cast<std::size_t>(i)];
    const int count = GetAchievementTypeWiseCurrentCount(achievement.achievementType);
    // The answer comes from the counter, not the saved state, so a goal without a saved entry can
    // still be reported as reached. The completed flag isn't touched.
    if (AchievementData* state = StateOf(*saved, i))
        state->currentAchievementCount = count;
    return count >= achievement.achievementTargetCount;
}

bool AchievementManager::IfAnyAchievementUnlocked() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return false;
    for (int i = 0; i < Count(); ++i) {
        const AchievementData* state = StateOf(*saved, i);
        // The progress call stands first so that the saved count is refreshed even for collected
        // goals. The loop ends at the first match, so later goals keep their older counts.
        if (GetCurrentAchievementProgress(i) && state != nullptr && !state->isCollected) {
            achievementUnlockedNumber = i;
            Platform::Log::Info("Achievement unlocked!!!");
            return true;
        }
    }
    return false;
}

void AchievementManager::CheckAllAchievementsStatus() const {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // Walks the saved list, not the content, so it works without the asset.
    for (std::size_t i = 0; i < saved->achievementProgress.size(); ++i) {
        const AchievementData& state = saved->achievementProgress[i];
        Platform::Log::Info("Achievement ", i, ": completed ", state.isCompleted ? 1 : 0,
                            ", collected ", state.isCollected ? 1 : 0, ", count ",
                            state.currentAchievementCount);
    }
}

}  // namespace Vellicor
