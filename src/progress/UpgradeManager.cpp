/*
 * Links each power-up's saved level to its steps in the upgrade asset, which yields its duration,
 * its price and the purchase of the next level. Prices are looked up from the save on each call,
 * but durations are copies: Start fills them and a successful purchase refreshes them. Code
 * elsewhere that changes a saved level must therefore call SetAllAbilitiesCurrentTime itself.
 * Awake has to come first, because without the asset durations aren't filled and prices are 0.
 */
#include "progress/UpgradeManager.h"

#include <algorithm>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "services/AnalyticsManager.h"
#include "ui/screens/ShopUIController.h"

namespace Vellicor {

void UpgradeManager::Awake() {
    if (instance == nullptr)
        instance = this;
    if (!scriptableUpgradeData)
        scriptableUpgradeData = Platform::Resources::Load<UpgradeData>(UpgradeData::kPath);
}

void UpgradeManager::Start() {
    // Without a GameDataManager instance at this point, every level reads as 0 and the durations
    // are those of the first steps.
    SetAllAbilitiesCurrentTime();
}

void UpgradeManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// Returns a pointer to a member rather than a value, so reading a level and raising it share one
// mapping. A new power-up needs a case here and in the switches of SetAllAbilitiesCurrentTime and
// GetAbilityCurrentTime.
int AbilityStatus::*UpgradeManager::SavedLevelOf(AbilityType type) {
    switch (type) {
        case AbilityType::Magnet:
            return &AbilityStatus::magnetLevel;
        case AbilityType::JetpackLevel:
            return &AbilityStatus::jetpackLevel;
        case AbilityType::Multiplier_2X_Level:
            return &AbilityStatus::multiplier_2X_Level;
        case AbilityType::SuperJumpLevel:
            return &AbilityStatus::superJumpLevel;
        case AbilityType::Hoverboard:
            return &AbilityStatus::hoverboardLevel;
        default:
            return nullptr;
    }
}

int UpgradeManager::SavedLevel(AbilityType type) {
    int AbilityStatus::*level = SavedLevelOf(type);
    // Both cases give 0, which callers can't tell from a power-up that was never upgraded.
    if (level == nullptr || GameDataManager::instance == nullptr)
        return 0;
    return GameDataManager::instance->gameData.abilityStatus.*level;
}

// Levels past either end of the steps read the nearest step.
const Upgrade* UpgradeManager::StepAt(const UpgradeSet& set, int level) {
    if (set.upgrade.empty())
        return nullptr;
    // With 6 steps `last` is 5, so level 9 reads step 5 and level -1 reads step 0. An empty set
    // must be ruled out first, as `last` would be -1 and clamp needs its low bound not above its
    // high one.
    const int last = static_cast<int>(set.upgrade.size()) - 1;
    return &set.upgrade[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

const UpgradeSet* UpgradeManager::SetOf(AbilityType type) const {
    // GetIndex also answers 0 when it finds no set, so index 0 has to exist before it is used.
    if (!scriptableUpgradeData || scriptableUpgradeData->upgradeSets.empty())
        return nullptr;
    return &scriptableUpgradeData->upgradeSets[static_cast<std::size_t>(GetIndex(type))];
}

void UpgradeManager::SetAllAbilitiesCurrentTime() {
    if (!scriptableUpgradeData)
        return;
    // Goes through the sets, not the types, so a power-up without a set keeps the duration it had,
    // initially 0.
    for (const UpgradeSet& set : scriptableUpgradeData->upgradeSets) {
        const Vellicor::Upgrade* step = StepAt(set, SavedLevel(set.upgradeType));
        const int seconds = step != nullptr ? step->upgradedTime : 0;
        switch (set.upgradeType) {
            case AbilityType::Magnet:
                currentMagnetTime = seconds;
                break;
            case AbilityType::JetpackLevel:
                currentJetpackTime = seconds;
                break;
            case AbilityType::Multiplier_2X_Level:
                currentMultiplierTime = seconds;
                break;
            case AbilityType::SuperJumpLevel:
                currentSuperJumpTime = seconds;
                break;
            case AbilityType::Hoverboard:
                currentHoverBoardTime = seconds;
                break;
            default:
                break;
        }
    }
}

int UpgradeManager::GetAbilityCurrentTime(AbilityType type) const {
    switch (type) {
        case AbilityType::Magnet:
            return currentMagnetTime;
        case AbilityType::JetpackLevel:
            return currentJetpackTime;
        case AbilityType::Multiplier_2X_Level:
            return currentMultiplierTime;
        case AbilityType::SuperJumpLevel:
            return currentSuperJumpTime;
        case AbilityType::Hoverboard:
            return currentHoverBoardTime;
        default:
            return 0;
    }
}

int UpgradeManager::GetAllAbilitiesUpgradeCost(AbilityType type) const {
    // Without this check, Unset would fall through to the first set and get that set's price.
    if (SavedLevelOf(type) == nullptr)
        return 0;
    const UpgradeSet* set = SetOf(type);
    const Vellicor::Upgrade* step = set != nullptr ? StepAt(*set, SavedLevel(type)) : nullptr;
    return step != nullptr ? step->amountToUpgrade : 0;
}

int UpgradeManager::GetIndex(AbilityType type) const {
    if (!scriptableUpgradeData)
        return 0;
    const auto& sets = scriptableUpgradeData->upgradeSets;
    const auto found = std::find_if(sets.begin(), sets.end(), [type](const UpgradeSet& set) {
        return set.upgradeType == type;
    });
    return found != sets.end() ? static_cast<int>(found - sets.begin()) : 0;
}

void UpgradeManager::Upgrade(AbilityType type, const char* eventPrefix) {
    upgradeType = type;
    if (GameDataManager::instance == nullptr)
        return;
    GameData& saved = GameDataManager::instance->gameData;
    // The type must have a saved field, because the pointer is used without a null check; the five
    // public Upgrade methods each pass one that has. The reference points into the save record, so
    // raising `level` below changes the record itself.
    int& level = saved.abilityStatus.*SavedLevelOf(type);
    const UpgradeSet* set = SetOf(type);
    const int steps = set != nullptr ? static_cast<int>(set->upgrade.size()) : 0;
    const int cost = GetAllAbilitiesUpgradeCost(type);
    // Built before the level is raised. Saved levels count from 0, so saved level 3 is the
    // player's level 4 and the event names 5.
    const std::string bought = eventPrefix + std::to_string(level + 2);
    // The last step has no successor: with 6 steps a purchase works from level 4 but not from
    // level 5, however many coins there are. Without any set `steps` is 0 and the purchase is
    // refused too.
    if (saved.resource.totalCoins >= cost && level < steps - 1) {
        AnalyticsManager::LogEvent(bought + "_Success");
        Ledger::Change(Currency::Coins, -cost, LedgerReason::Upgrade);
        ++level;
        // Comes after both the coins and the level have changed, so this save doesn't record one
        // without the other.
        GameDataManager::instance->SaveGameData();
        if (type == AbilityType::Magnet || type == AbilityType::JetpackLevel ||
            type == AbilityType::SuperJumpLevel) {
            Platform::Log::Info(Platform::NameOf(type), " upgraded to level ", level);
        }
        if (type == AbilityType::SuperJumpLevel)
            Platform::Log::Info("Superjump Upgraded");
        // Until this call the duration fields still hold the old level's seconds.
        SetAllAbilitiesCurrentTime();
    } else {
        // Reached at the top level as well as when coins are short, so the event alone doesn't
        // tell which.
        AnalyticsManager::LogEvent(bought + "_Failed_Store_Redirect");
        if (ShopUIController::instance != nullptr)
            ShopUIController::instance->StoreButtonAction(false);
    }
}

void UpgradeManager::UpgradeMagnet() {
    // The prefix ends in an underscore because the level number follows directly: the first
    // purchase logs "..._MagnetUpgrade_2_Success".
    Upgrade(AbilityType::Magnet, "Button_Pressed____Shop_Boost_MagnetUpgrade_");
}

void UpgradeManager::UpgradeJetpack() {
    Upgrade(AbilityType::JetpackLevel, "Button_Pressed____Shop_Boost_JetpackUpgrade_");
}

void UpgradeManager::UpgradeMultiplier() {
    Upgrade(AbilityType::Multiplier_2X_Level, "Button_Pressed____Shop_Boost_MultiplierUpgrade_");
}

void UpgradeManager::UpgradeSuperjump() {
    Upgrade(AbilityType::SuperJumpLevel, "Button_Pressed____Shop_Boost_SuperJumpUpgrade_");
}

void UpgradeManager::UpgradeHoverboard() {
    Upgrade(AbilityType::Hoverboard, "Button_Pressed____Shop_Boost_HoverboardUpgrade_");
}

}  // namespace Vellicor
