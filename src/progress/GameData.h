/*
 * Describes the whole save record as plain data, with one walk over it that hands a visitor each
 * saved name and its member. Writing, reading, collecting the names and copying sub-records all
 * run through that walk, so a member left out of it would be neither saved nor loaded. The initial
 * values here are what a field keeps when a save lacks it; the richer first-run values are laid
 * over them by the manager.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "progress/AbilityStatus.h"
#include "progress/AchievementData.h"
#include "progress/AchievementResource.h"
#include "progress/FixedPriceAmount.h"
#include "progress/GiftStatus.h"
#include "progress/LevelData.h"
#include "progress/MissionProgress.h"
#include "progress/MissionResource.h"
#include "progress/PendingGift.h"
#include "progress/Progress.h"
#include "progress/Rater.h"
#include "progress/Resource.h"
#include "progress/SaveEnumerations.h"
#include "progress/Score.h"
#include "progress/Settings.h"
#include "progress/ShopDailyTimer.h"
#include "progress/Social.h"
#include "progress/UITurorial.h"

namespace Platform {
// The record holds only pointers to this type, so a declaration is enough and the header needs no
// engine include.
class GameObject;
}

namespace Vellicor {

// Everything the player keeps between launches, written whole after every
// change. The field names, their order and nesting are the save file's layout.
// Texts that are unset are nullopt; times that are unset are the minimum time.
struct GameData {
    // The member name is repeated as the key in the file, odd spelling included; renaming the key
    // would make existing saves look as if they lacked the field.
    std::optional<std::string> gameDataStuctureVersion = "1.0";
    std::optional<std::string> buildVersion;
    // Starts as the moment of construction and is stamped again before each store, so the file
    // carries the time of its last write attempt.
    Platform::DateTime gameSaveTime = Platform::Clock::UtcNow();
    Platform::DateTime firstDailyGiftTime;
    Platform::DateTime firstDailySubscriptionGiftTime;
    int lastDailyReward = 0;
    int lastDailySubscriptionReward = 0;
    Platform::DateTime firstDailyWordTime;
    Platform::DateTime lastDailyWordTime;
    Platform::DateTime nextWordDayTime;
    int lastDailyWord = 0;
    int wordCountIndex = 0;
    bool wordGiftCollected = false;
    Platform::DateTime nextDailySpinTime;
    // Zero is only the construction value; a first run grants 2.
    int freeAdSpinAmount = 0;
    int unUsedAdSpinAmount = 0;
    Progress progress;
    Settings settings;
    // Once a record is in play the manager changes these amounts through its ledger, with a
    // reason. Only taking over a whole loaded record sets them directly, and the ledger is then
    // opened on the new amounts.
    Resource resource;
    FixedPriceAmount fixedPriceAmount;
    Social social;
    ShopDailyTimer shopDailyTimer;
    Score score;
    Rater rater;
    AchievementResource achievementResource;
    MissionResource missionResource;
    AbilityStatus abilityStatus;
    // Its two lists are kept at kMissionSlots entries by the manager, on a first run and after a
    // load.
    MissionProgress missionProgress;
    GiftStatus giftStatus;
    UITurorial uiTutorial;
    // One entry per day of the daily rewards content. After a load the list is cut or extended to
    // the content's length, with new days Locked; the subscription list follows its own length in
    // the same way.
    std::vector<RewardDayType> rewardDayProgress;
    std::vector<RewardDayType> rewardDaySubscriptionProgress;
    // One entry per achievement in the content. A shorter list is extended after a load, but a
    // longer one keeps its extra entries.
    std::vector<AchievementData> achievementProgress;
    // Part of the layout, but nothing ever puts an entry in it.
    std::map<TileSetType, Platform::GameObject*> keyValuePairs;
    LevelData levelData;
    // The order matters: when no character is selected, the first entry here becomes the selected
    // one.
    std::vector<std::string> unlockedCharacterIDs;
    // Unset and empty text both count as no selection when a save is loaded.
    std::optional<std::string> selectedCharacterID;
    std::optional<std::string> highlightedCharacterID;
    bool isRemoveAds = false;
    int androidPromoAdSerial = 0;
    // Gift popups queued and not yet collected, in queue order.
    std::vector<PendingGift> pendingGifts;

    // Fields that came after the first saves: a save without one of them is
    // not damaged, it is only older, and the field keeps its starting value.
    static constexpr std::array<std::string_view, 1> kAddedFields{"pendingGifts"};

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("gameDataStuctureVersion", self.gameDataStuctureVersion);
        visit("buildVersion", self.buildVersion);
        visit("gameSaveTime", self.gameSaveTime);
        visit("firstDailyGiftTime", self.firstDailyGiftTime);
        visit("firstDailySubscriptionGiftTime", self.firstDailySubscriptionGiftTime);
        visit("lastDailyReward", self.lastDailyReward);
        visit("lastDailySubscriptionReward", self.lastDailySubscriptionReward);
        visit("firstDailyWordTime", self.firstDailyWordTime);
        visit("lastDailyWordTime", self.lastDailyWordTime);
        visit("nextWordDayTime", self.nextWordDayTime);
        visit("lastDailyWord", self.lastDailyWord);
        visit("wordCountIndex", self.wordCountIndex);
        visit("wordGiftCollected", self.wordGiftCollected);
        visit("nextDailySpinTime", self.nextDailySpinTime);
        visit("freeAdSpinAmount", self.freeAdSpinAmount);
        visit("unUsedAdSpinAmount", self.unUsedAdSpinAmount);
        visit("progress", self.progress);
        visit("settings", self.settings);
        visit("resource", self.resource);
        visit("fixedPriceAmount", self.fixedPriceAmount);
        visit("social", self.social);
        visit("shopDailyTimer", self.shopDailyTimer);
        visit("score", self.score);
        visit("rater", self.rater);
        visit("achievementResource", self.achievementResource);
        visit("missionResource", self.missionResource);
        visit("abilityStatus", self.abilityStatus);
        visit("missionProgress", self.missionProgress);
        visit("giftStatus", self.giftStatus);
        visit("uiTutorial", self.uiTutorial);
        visit("rewardDayProgress", self.rewardDayProgress);
        visit("rewardDaySubscriptionProgress", self.rewardDaySubscriptionProgress);
        visit("achievementProgress", self.achievementProgress);
        visit("keyValuePairs", self.keyValuePairs);
        visit("levelData", self.levelData);
        visit("unlockedCharacterIDs", self.unlockedCharacterIDs);
        visit("selectedCharacterID", self.selectedCharacterID);
        visit("highlightedCharacterID", self.highlightedCharacterID);
        visit("isRemoveAds", self.isRemoveAds);
        visit("androidPromoAdSerial", self.androidPromoAdSerial);
        // This key must match its entry in kAddedFields letter for letter; otherwise an older save
        // without it would count as incomplete and be copied as damaged on load.
        visit("pendingGifts", self.pendingGifts);
    }
};

}  // namespace Vellicor
