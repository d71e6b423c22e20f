// The upgrades over the real scene and the game's "Upgrade Data": each
// power-up lasts its saved level's time, a purchase at exactly the price
// succeeds and leaves no coins, one at the top level or without the coins
// takes nothing and opens the shop's Store tab, and a power-up without a set
// of its own is priced by the first set and lasts no time at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "progress/SaveFile.h"
#include "progress/UpgradeManager.h"
#include "runner/AbilityController.h"
#include "runner/PlayerMovementController.h"
#include "support/LedgerCheck.h"
#include "ui/screens/ShopUIController.h"

namespace Vellicor {
namespace {

using Testing::FlowScene;

// Valid only while a flow scene exists, since the instance is dereferenced unchecked.
UpgradeManager& Upgrades() {
    return *UpgradeManager::instance;
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// One row per power-up: the purchase is held as a pointer to a member function, and the prefix is
// completed by the level's number and the outcome to make the event's name.
struct Kind {
    const char* name;
    AbilityType type;
    void (UpgradeManager::*buy)();
    const char* prefix;
};

const Kind kKinds[] = {
    {"Magnet", AbilityType::Magnet, &UpgradeManager::UpgradeMagnet,
     "Button_Pressed____Shop_Boost_MagnetUpgrade_"},
    {"Jetpack", AbilityType::JetpackLevel, &UpgradeManager::UpgradeJetpack,
     "Button_Pressed____Shop_Boost_JetpackUpgrade_"},
    {"Multiplier", AbilityType::Multiplier_2X_Level, &UpgradeManager::UpgradeMultiplier,
     "Button_Pressed____Shop_Boost_MultiplierUpgrade_"},
    {"SuperJump", AbilityType::SuperJumpLevel, &UpgradeManager::UpgradeSuperjump,
     "Button_Pressed____Shop_Boost_SuperJumpUpgrade_"},
    {"Hoverboard", AbilityType::Hoverboard, &UpgradeManager::UpgradeHoverboard,
     "Button_Pressed____Shop_Boost_HoverboardUpgrade_"},
};

// Each test runs once for every row of the table. The helpers take the row from GetParam(), so a
// test body needs no branch for a kind.
class Upgrade : public ::testing::TestWithParam<Kind> {
  protected:
    // Upgrades are bought in the shop's Boosts tab.
    Upgrade() {
        f.IntoTheMenu();
        f.ui().ShopButtonPressed(false);
        ShopUIController::instance->BoostsButtonAction(false);
        // Taken after the shop was opened, so Store events sent on the way here are not blamed on
        // a later purchase.
        storeOpenings = Count(f.analytics.Names("engine"), "Button_Pressed____Shop_Store");
    }
    // A reference into the save, counted from 0: level 0 is the first step of the set.
    int& level() { return f.saved().abilityStatus.*UpgradeManager::SavedLevelOf(GetParam().type); }
    // GetIndex answers 0 for a kind without a set, so this could quietly return another kind's
    // set. The first test therefore asserts the set's own type.
    const UpgradeSet& set() {
        return Upgrades().scriptableUpgradeData->upgradeSets[static_cast<std::size_t>(
            Upgrades().GetIndex(GetParam().type))];
    }
    int steps() { return static_cast<int>(set().upgrade.size()); }
    void Buy() { (Upgrades().*GetParam().buy)(); }
    // The shop panel and its Store tab each hold their own active flag, so both are needed.
    bool StoreShown() {
        return f.ui().ShopPanel->activeSelf() &&
               ShopUIController::instance->storePanel->activeSelf();
    }

    FlowScene f;
    int storeOpenings = 0;
};

TEST_P(Upgrade, TheSavedLevelGivesTheDurationAndALevelPastTheLastReadsTheLast) {
    const Kind& c = GetParam();
    ASSERT_EQ(set().upgradeType, c.type) << "the content has a set of its own";
    ASSERT_GE(steps(), 2);
    for (int saved = 0; saved < steps(); ++saved) {
        level() = saved;
        // The times are cached in the manager, so they must be worked out again after the saved
        // level is changed directly.
        Upgrades().SetAllAbilitiesCurrentTime();
        const auto& step = set().upgrade[static_cast<std::size_t>(saved)];
        EXPECT_EQ(Upgrades().GetAbilityCurrentTime(c.type), step.upgradedTime) << saved;
        EXPECT_GT(step.upgradedTime, 0);
        EXPECT_EQ(Upgrades().GetAllAbilitiesUpgradeCost(c.type), step.amountToUpgrade) << saved;
    }
    // Out of range levels are clamped when read: with five steps a saved 9 gives the last step's
    // time, and -2 gives the first one's.
    level() = steps() + 4;
    Upgrades().SetAllAbilitiesCurrentTime();
    EXPECT_EQ(Upgrades().GetAbilityCurrentTime(c.type), set().upgrade.back().upgradedTime);
    level() = -2;  // a damaged save
    Upgrades().SetAllAbilitiesCurrentTime();
    EXPECT_EQ(Upgrades().GetAbilityCurrentTime(c.type), set().upgrade.front().upgradedTime);
}

TEST_P(Upgrade, ExactlyThePriceBuysTheNextLevelLeavingNoCoinsAndSaves) {
    const Kind& c = GetParam();
    // The price of the next level stands in the current level's step, so going from level 0 to 1
    // costs what step 0 says.
    const int price = set().upgrade[0].amountToUpgrade;
    ASSERT_GT(price, 0);
    Testing::SetAmount(Currency::Coins, price);
    Buy();
    EXPECT_EQ(f.saved().resource.totalCoins, 0);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(Upgrades().upgradeType, c.type);
    // The purchase refreshes the cached time by itself; no recalculation is asked for here.
    EXPECT_EQ(Upgrades().GetAbilityCurrentTime(c.type), set().upgrade[1].upgradedTime);
    // Event names count levels from 1, so reaching saved level 1 is reported as 2, and the failed
    // try for saved level 2 further down as 3.
    EXPECT_EQ(Count(f.analytics.Names("engine"), std::string(c.prefix) + "2_Success"), 1);
    EXPECT_FALSE(StoreShown());
    const GameDataManager& data = *GameDataManager::instance;
    const auto file = SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt);
    ASSERT_EQ(file.outcome, SaveFile::Outcome::Loaded);
    EXPECT_EQ(file.data.abilityStatus.*UpgradeManager::SavedLevelOf(c.type), 1);
    EXPECT_EQ(file.data.resource.totalCoins, 0);

    // One coin short of the next price: nothing bought, the Store tab opens.
    Testing::SetAmount(Currency::Coins, set().upgrade[1].amountToUpgrade - 1);
    Buy();
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(f.saved().resource.totalCoins, set().upgrade[1].amountToUpgrade - 1);
    EXPECT_EQ(Count(f.analytics.Names("engine"), std::string(c.prefix) + "3_Failed_Store_Redirect"),
              1);
    EXPECT_TRUE(StoreShown());
    // Exactly one more opening than the baseline, so the redirect may not open the tab twice.
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____Shop_Store"),
              storeOpenings + 1);
}

TEST_P(Upgrade, AtTheTopLevelAPressTakesNoCoinsAndOpensTheStore) {
    const Kind& c = GetParam();
    // The last step is the top level, and a million coins rule out a lack of money as the reason
    // for the refusal.
    level() = steps() - 1;
    Testing::SetAmount(Currency::Coins, 1000000);
    Buy();
    EXPECT_EQ(level(), steps() - 1);
    EXPECT_EQ(f.saved().resource.totalCoins, 1000000);
    // Even at the top the event names the level that was asked for: with five steps the saved
    // level is 4, shown as 5, so the name carries 6.
    const std::string failed =
        std::string(c.prefix) + std::to_string(steps() + 1) + "_Failed_Store_Redirect";
    EXPECT_EQ(Count(f.analytics.Names("engine"), failed), 1) << failed;
    EXPECT_TRUE(StoreShown());
    // The navigation bar's Home takes the shop away again.
    f.Press(f.ui().homeButton);
    f.world.Step(2);
    EXPECT_FALSE(f.ui().ShopPanel->activeSelf());
}

// The row's name replaces its number in the test's name, so a failure tells which power-up it was.
INSTANTIATE_TEST_SUITE_P(Kinds, Upgrade, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// "Upgrade Data" as a scene could set it: the magnet's set first, then the
// jetpack's; the other three kinds have none.
std::shared_ptr<const UpgradeData> TwoSets() {
    auto data = std::make_shared<UpgradeData>();
    // In each step the second number is the price of leaving it and the third its time. The top
    // step's price is 0 because there is nothing further to buy.
    data->upgradeSets.push_back(
        {"Magnet", AbilityType::Magnet, {{1, 100, 5}, {2, 200, 6}, {3, 0, 7}}});
    data->upgradeSets.push_back({"Jetpack", AbilityType::JetpackLevel, {{1, 50, 8}, {2, 0, 9}}});
    return data;
}

TEST(UpgradeWithoutASet, TakesTheFirstSetsPriceAndTopLevelLastsNoTimeAndEndsAtOnce) {
    FlowScene f;
    // The scene starts with the game's own data and gets the small set only afterwards, so the
    // times must be worked out again below.
    f.world.Step();
    UpgradeManager& upgrades = Upgrades();
    upgrades.scriptableUpgradeData = TwoSets();
    upgrades.currentHoverBoardTime = 0;  // as a manager that never had a set for it
    upgrades.SetAllAbilitiesCurrentTime();
    // 0 is also the magnet's real index, so the index alone does not tell a missing set from the
    // first one. The price follows this fallback and becomes 100, while the time does not and
    // stays 0.
    EXPECT_EQ(upgrades.GetIndex(AbilityType::Hoverboard), 0);
    EXPECT_EQ(upgrades.GetIndex(AbilityType::JetpackLevel), 1);
    EXPECT_EQ(upgrades.GetAbilityCurrentTime(AbilityType::Hoverboard), 0);
    EXPECT_EQ(upgrades.GetAbilityCurrentTime(AbilityType::JetpackLevel), 8);
    EXPECT_EQ(upgrades.GetAbilityCurrentTime(AbilityType::Unset), 0);
    EXPECT_EQ(upgrades.GetAllAbilitiesUpgradeCost(AbilityType::Unset), 0);
    EXPECT_EQ(upgrades.GetAllAbilitiesUpgradeCost(AbilityType::Hoverboard), 100);

    // Bought on the magnet's steps, up to the magnet's top level, without time.
    Testing::SetAmount(Currency::Coins, 300);
    // The 300 coins pay for exactly the magnet's two prices, 100 and 200, which brings the saved
    // level to 2. The third press, with 1000 coins in hand, must fail because of the level.
    upgrades.UpgradeHoverboard();
    upgrades.UpgradeHoverboard();
    EXPECT_EQ(f.saved().abilityStatus.hoverboardLevel, 2);
    EXPECT_EQ(f.saved().resource.totalCoins, 0);
    Testing::SetAmount(Currency::Coins, 1000);
    upgrades.UpgradeHoverboard();
    EXPECT_EQ(f.saved().abilityStatus.hoverboardLevel, 2) << "the first set's top level";
    EXPECT_EQ(f.saved().resource.totalCoins, 1000);
    EXPECT_EQ(upgrades.GetAbilityCurrentTime(AbilityType::Hoverboard), 0);

    // A ride of no time ends in the first frame it is timed.
    Testing::SetAmount(Currency::Hoverboards, 1);
    PlayerMovementController::instance->EnableHoverBoard();
    // Asserted first, since the check after the step would pass without meaning if the ride had
    // never begun.
    ASSERT_TRUE(f.stats().isHovering);
    f.world.Step();
    EXPECT_FALSE(f.stats().isHovering);
    EXPECT_EQ(AbilityController::instance->ShownItemOf(AbilityType::Hoverboard), nullptr);
}

TEST(UpgradeData, TheGamesContentHasOneSetForEveryKindInOrder) {
    const auto data = Platform::Resources::Load<UpgradeData>(UpgradeData::kPath);
    ASSERT_NE(data, nullptr);
    // Five sets in all and exactly one for each of the five kinds together leave no room for a
    // duplicate or a stray set.
    ASSERT_EQ(data->upgradeSets.size(), 5u);
    for (const Kind& kind : kKinds) {
        const auto found =
            std::count_if(data->upgradeSets.begin(), data->upgradeSets.end(),
                          [&](const UpgradeSet& set) { return set.upgradeType == kind.type; });
        EXPECT_EQ(found, 1) << kind.name;
    }
    for (const UpgradeSet& set : data->upgradeSets) {
        for (std::size_t i = 1; i < set.upgrade.size(); ++i) {
            EXPECT_GT(set.upgrade[i].upgradedTime, set.upgrade[i - 1].upgradedTime)
                << set.abilityName << " lasts longer with each level";
            // The last step's price is left out, as it is never charged. With three steps only the
            // second price is compared with the first, while the times are compared up to the end.
            if (i + 1 < set.upgrade.size()) {
                EXPECT_GT(set.upgrade[i].amountToUpgrade, set.upgrade[i - 1].amountToUpgrade);
            }
        }
    }
}

}  // namespace
}  // namespace Vellicor
