#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "progress/AbilityType.h"
#include "progress/UpgradeData.h"

namespace Vellicor {

struct AbilityStatus;

/*
 * The power-ups' upgrades: the duration of each power-up at its saved upgrade
 * level (kept ready for the runner and the HUD timers), the price of the next
 * level, and the purchase of it with coins.
 *
 * A purchase succeeds when the coins reach the price and a next level exists:
 * it takes the coins, raises the saved level, saves and refreshes the
 * durations. Otherwise it takes nothing and sends the player to the shop's
 * Store tab to buy coins. Both send an event naming the level being bought,
 * counted from 1 (the first purchase buys level 2).
 *
 * A saved level past the last step of its set reads the last step. A power-up
 * without a set of its own lasts 0 seconds, and is priced and capped by the
 * first set.
 */
class UpgradeManager : public Platform::Component {
  public:
    static inline UpgradeManager* instance = nullptr;

    // The scene's asset; read from "Upgrade Data" when the scene sets none.
    std::shared_ptr<const UpgradeData> scriptableUpgradeData;
    AbilityType upgradeType = AbilityType::Unset;  // of the last purchase attempt
    int currentMagnetTime = 0;
    int currentJetpackTime = 0;
    int currentMultiplierTime = 0;
    int currentSuperJumpTime = 0;
    int currentHoverBoardTime = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetAllAbilitiesCurrentTime();
    // Seconds; 0 for Unset and other values.
    int GetAbilityCurrentTime(AbilityType type) const;
    // The coins the next level costs; 0 for Unset and other values.
    int GetAllAbilitiesUpgradeCost(AbilityType type) const;
    // The first set of that power-up; 0 when there is none.
    int GetIndex(AbilityType type) const;

    void UpgradeMagnet();
    void UpgradeJetpack();
    void UpgradeMultiplier();
    void UpgradeSuperjump();
    void UpgradeHoverboard();

    // The saved level's field of a power-up, or nullptr for Unset and other values.
    static int AbilityStatus::*SavedLevelOf(AbilityType type);

  private:
    void Upgrade(AbilityType type, const char* eventPrefix);
    // The step a saved level reads in a set, or nullptr when the set has none.
    static const Vellicor::Upgrade* StepAt(const UpgradeSet& set, int level);
    const UpgradeSet* SetOf(AbilityType type) const;
    static int SavedLevel(AbilityType type);
};

}  // namespace Vellicor
