// The goals screen over the real scene and the game's "Achievements": an
// achievement reached in a run is reported on the return to the menu from
// level 6 on, opening the Awards tab at its collect button, which pays its
// coins once through a gift popup; it is never reported again. Every opening
// starts on the Missions tab; the list's size and scroll follow the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/ScrollRect.h"
#include "progress/AchievementManager.h"
#include "ui/screens/AchievementsItemUI.h"
#include "ui/screens/GoalsUIController.h"
#include "ui/screens/PopupGiftUIController.h"

namespace Vellicor {
namespace {

using S = GameStateName;
using Testing::FlowScene;

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

AchievementsItemUI& List() {
    return *GoalsUIController::instance->achievementSets->GetComponent<AchievementsItemUI>();
}

// The achievement of that kind in the content, by its index.
int IndexOf(AchievementType type) {
    const auto& all = AchievementManager::instance->scriptableAchievements->achievement;
    const auto found = std::find_if(all.begin(), all.end(), [type](const Achievement& a) {
        return a.achievementType == type;
    });
    return found != all.end() ? static_cast<int>(found - all.begin()) : -1;
}

class GoalsScreen : public ::testing::Test {
  protected:
    // A run at `level` that ends, then Home.
    void RunAndGoHome(int level, int magnets) {
        f.saved().levelData.currentLevel = level;
        f.PressPlay();
        f.world.Step(2);
        f.EndOpeningSweep();
        ASSERT_LT(f.StepUntil(S::GameRunning), 600);
        f.saved().achievementResource.MagnetCollection += magnets;  // the pick-ups
        f.Enter(S::GameEnded);
        f.WaitForEndButtons();
        f.Press(LevelStatusUIController::instance->gameOverHomeButton);
        f.world.Step(3);
        ASSERT_EQ(f.current(), S::GamePreparation);
    }

    FlowScene f;
};

TEST_F(GoalsScreen, AReachedAchievementIsReportedFromLevelSixPaidOnceAndNeverAgain) {
    Testing::FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(5);
    const int magnetic = IndexOf(AchievementType::MagnetCollection);
    ASSERT_GE(magnetic, 0);
    const Achievement& goal =
        AchievementManager::instance->scriptableAchievements->achievement[static_cast<std::size_t>(
            magnetic)];

    // At level 5 the menu says nothing, though the flag is saved.
    ASSERT_NO_FATAL_FAILURE(RunAndGoHome(5, goal.achievementTargetCount));
    EXPECT_TRUE(f.ui().HomeStuff->activeSelf());
    EXPECT_FALSE(f.ui().GoalsPanel->activeSelf());
    EXPECT_TRUE(f.saved().achievementProgress[static_cast<std::size_t>(magnetic)].isCompleted);

    // From level 6 on: the Awards tab, at the reached achievement's collect button.
    ASSERT_NO_FATAL_FAILURE(RunAndGoHome(6, 0));
    ASSERT_TRUE(f.ui().GoalsPanel->activeSelf());
    EXPECT_EQ(f.ui().uIPopupState, UIPopupState::MainMenuAchievement);
    EXPECT_EQ(AchievementManager::instance->achievementUnlockedNumber, magnetic);
    EXPECT_TRUE(GoalsUIController::instance->awardsPanel->activeSelf());
    EXPECT_FALSE(GoalsUIController::instance->missionsPanel->activeSelf());
    Platform::Button* collect = List().collectButtons[static_cast<std::size_t>(magnetic)];
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->gameObject()->activeInHierarchy());
    EXPECT_EQ(Platform::EventSystem::current->currentSelectedGameObject(), collect->gameObject());
    for (std::size_t j = 0; j < List().collectButtons.size(); ++j) {
        if (static_cast<int>(j) != magnetic) {
            EXPECT_EQ(List().collectButtons[j], nullptr) << j;
        }
    }

    // Collecting: a gift popup of its coins, credited when the gift is collected.
    const int coins = f.saved().resource.totalCoins;
    f.Press(collect);
    f.world.Step(2);
    EXPECT_FALSE(collect->gameObject()->activeSelf());
    EXPECT_TRUE(f.saved().achievementProgress[static_cast<std::size_t>(magnetic)].isCollected);
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    EXPECT_EQ(f.saved().resource.totalCoins, coins);
    f.Press(f.ui().giftItems.front()->collectButton);
    f.world.Step(3);
    EXPECT_EQ(f.saved().resource.totalCoins, coins + goal.completionCoinRewards);
    f.world.Step(60);
    EXPECT_TRUE(f.ui().HomeStuff->activeSelf()) << "a second after the collect, home";
    EXPECT_EQ(Count(f.analytics.Names("engine"),
                    "Button_Pressed____Goals_Achievement_Collected_" + std::to_string(magnetic)),
              1);

    // However far its counter grows, it is not reported again.
    ASSERT_NO_FATAL_FAILURE(RunAndGoHome(7, 50));
    EXPECT_FALSE(f.ui().GoalsPanel->activeSelf());
    EXPECT_EQ(f.saved().resource.totalCoins, coins + goal.completionCoinRewards);
    // The list shows it done, without its button.
    f.ui().MissionsButtonPressed(false);
    GoalsUIController::instance->AwardsButtonPressAction();
    Platform::GameObject* item = List().newItems[static_cast<std::size_t>(magnetic)];
    EXPECT_FALSE(item->transform()->Find("Collect Reward Button")->gameObject()->activeSelf());
    EXPECT_TRUE(item->transform()->Find("Done Icon")->gameObject()->activeSelf());
}

TEST_F(GoalsScreen, EveryOpeningStartsOnTheMissionsTabAndTheListIsBuiltPerOpening) {
    f.IntoTheMenu();
    f.ui().MissionsButtonPressed(false);
    GoalsUIController& goals = *GoalsUIController::instance;
    EXPECT_TRUE(goals.missionsPanel->activeSelf());
    EXPECT_FALSE(goals.awardsPanel->activeSelf());
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____Goals_Mission"), 1);
    f.Press(goals.awardsButton);
    f.world.Step(2);
    ASSERT_TRUE(goals.awardsPanel->activeSelf());
    const int n = AchievementManager::instance->Count();
    EXPECT_EQ(static_cast<int>(List().newItems.size()), n);
    Platform::GameObject* packs = goals.achievementSets->transform()->Find("Packs")->gameObject();
    EXPECT_EQ(packs->transform()->childCount(), n);
    // An unreached item shows its counter over its target and its reward.
    Platform::GameObject* first = List().newItems[0];
    const Achievement& a = AchievementManager::instance->scriptableAchievements->achievement[0];
    const auto text = [first](const char* path) {
        return first->transform()->Find(path)->gameObject()->GetComponent<Platform::Text>()->text;
    };
    EXPECT_EQ(text("Filler Bar/Text"), "0 / " + std::to_string(a.achievementTargetCount));
    EXPECT_EQ(text("Reward/Text"), std::to_string(a.completionCoinRewards));

    f.ui().HomeButtonPressed(false);
    f.world.Step(2);
    f.ui().MissionsButtonPressed(false);
    EXPECT_TRUE(goals.missionsPanel->activeSelf());
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____Goals_Mission"), 2);
    f.world.Step(2);
    EXPECT_EQ(packs->transform()->childCount(), 0) << "taken down with its page";
}

TEST_F(GoalsScreen, TheListsSizeAndScrollFollowTheContent) {
    f.IntoTheMenu();
    f.ui().MissionsButtonPressed(false);
    GoalsUIController& goals = *GoalsUIController::instance;
    auto twenty = std::make_shared<Achievements>();
    twenty->achievement.assign(20, Achievement{"A", "B", AchievementType::JumpInteraction, 5, 10});
    AchievementManager::instance->scriptableAchievements = twenty;
    const auto height = [](Platform::GameObject* object) {
        return object->GetComponent<Platform::RectTransform>()->sizeDelta.y;
    };
    goals.SetAchievementSize();
    EXPECT_FLOAT_EQ(height(goals.content_AchievementSets), 18.5f * 330.0f);
    EXPECT_FLOAT_EQ(height(goals.achievementSets->transform()->GetChild(0)->gameObject()),
                    20.0f * 380.0f);
    goals.awardsPanel->SetActive(true);
    auto* scroll = goals.awardsPanel->GetComponent<Platform::ScrollRect>();
    AchievementManager::instance->achievementUnlockedNumber = 1;
    goals.SetAchievementPosition();
    f.world.Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.95f, 1e-4f);
    AchievementManager::instance->achievementUnlockedNumber = 0;
    goals.SetAchievementPosition();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);

    // One achievement: a content of no height rather than a negative one.
    twenty->achievement.resize(1);
    goals.SetAchievementSize();
    EXPECT_FLOAT_EQ(height(goals.content_AchievementSets), 0.0f);
}

}  // namespace
}  // namespace Vellicor
