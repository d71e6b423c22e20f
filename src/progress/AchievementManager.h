#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "progress/AchievementResource.h"
#include "progress/AchievementType.h"
#include "progress/Achievements.h"

namespace Vellicor {

/*
 * Achievements: lifetime goals over the counters that gameplay raises and
 * nothing resets. UpdateAllAchievementProgress copies each one's counter into
 * its saved count and raises its completed flag once the target is reached (a
 * flag is never lowered); IfAnyAchievementUnlocked finds the first one reached
 * and not yet collected, for the main menu to point the player to. Collecting
 * (the coins through a gift popup) is the goals screen's.
 */
class AchievementManager : public Platform::Component {
  public:
    static inline AchievementManager* instance = nullptr;

    // The scene's asset; read from "Achievements" when the scene sets none.
    std::shared_ptr<const Achievements> scriptableAchievements;
    AchievementType achievementType = AchievementType::Unset;  // not used
    // The first achievement waiting to be collected, as last found.
    int achievementUnlockedNumber = 0;

    void Awake() override;
    void OnDestroy() override;

    // Saved counts and completed flags from the counters; saves.
    void UpdateAllAchievementProgress();
    int GetAchievementTypeWiseCurrentCount(AchievementType type) const;
    // Refreshes the saved count of achievement i; whether it is reached. No save.
    bool GetCurrentAchievementProgress(int i);
    bool IfAnyAchievementUnlocked();
    // Walks the list; changes nothing.
    void CheckAllAchievementsStatus() const;

    // The number of achievements in the content (0 without it).
    int Count() const;

    // The counter of a kind, or null for Unset.
    static int AchievementResource::*CounterOf(AchievementType type);
};

}  // namespace Vellicor
