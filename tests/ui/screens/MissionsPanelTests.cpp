// The missions panel over the real scene and the game's "Missions Data": at a
// level's end the rows move from the run's start to now (a finished jump
// mission among them), a finished set moves on and raises the experience
// level that the next run scores at; a skip at exactly its price pays and
// completes, one short pays nothing and sends the player to buy; the mission
// tutorial points at the first skip while it shows and a press dismisses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/MissionManager.h"
#include "support/LedgerCheck.h"
#include "runner/PlayerMovementController.h"
#include "ui/screens/GoalsUIController.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/screens/MissionsItemUI.h"

namespace Vellicor {
namespace {

using S = GameStateName;
using Testing::FlowScene;

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

MissionManager& Missions() {
    return *MissionManager::instance;
}

MissionsItemUI& InRun() {
    return *LevelStatusUIController::instance->gameObject()->GetComponentInChildren<MissionsItemUI>(
        true);
}

class MissionsPanel : public ::testing::Test {
  protected:
    MissionsPanel() { f.IntoTheMenu(); }
    MissionProgress& progress() { return f.saved().missionProgress; }
    // Play pressed (the snapshot of the run's start), on into the run.
    void PlayIntoTheRun() {
        f.PressPlay();
        f.world.Step(2);
        ASSERT_EQ(f.current(), S::GameBeginning);
        f.EndOpeningSweep();
        ASSERT_LT(f.StepUntil(S::GameRunning), 600);
    }
    // Jumps as the runner completes them.
    void Jump(int times) {
        for (int i = 0; i < times; ++i)
            PlayerMovementController::instance->OnJumpCompleteCallBack();
    }
    std::string RowText(std::size_t row) { return InRun().progressStatus_Text[row]->text; }
    bool RowDone(std::size_t row) { return InRun().doneTextObject[row]->activeSelf(); }

    FlowScene f;
};

TEST_F(MissionsPanel, ARunsJumpsFinishTheJumpMissionAnimatedOnTheLevelStatusPanel) {
    const Mission& jump = Missions().CurrentSet()->missions[1];
    ASSERT_EQ(jump.currentMissionType, MissionsType::JumpInteraction);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun());
    f.saved().missionResource.CoinCollection = 0;  // only the jumps rise
    Jump(jump.missionGoal_Int + 2);
    f.Enter(S::GameLevelCompleted);
    // The rows pop in with the run's start: the jump mission at 0, not done.
    f.world.Step(80);
    EXPECT_EQ(RowText(1), "0 / " + std::to_string(jump.missionGoal_Int));
    EXPECT_FALSE(RowDone(1));
    EXPECT_TRUE(InRun().skipButtons[1]->activeSelf());
    EXPECT_FALSE(LevelStatusUIController::instance->gameOverHomeButton->gameObject()->activeSelf());
    // Then they move to now: the count capped at the goal, done, no skip.
    f.world.Step(12);
    EXPECT_EQ(RowText(1), std::to_string(jump.missionGoal_Int) + " / " +
                              std::to_string(jump.missionGoal_Int));
    EXPECT_TRUE(RowDone(1));
    EXPECT_FALSE(InRun().skipButtons[1]->activeSelf());
    EXPECT_EQ(progress().currentMissionProgressCount[1], jump.missionGoal_Int + 2) << "uncapped";
    EXPECT_TRUE(progress().missionsCompleted[1]);
    EXPECT_TRUE(LevelStatusUIController::instance->gameOverHomeButton->gameObject()->activeSelf());
    EXPECT_EQ(InRun().xpFiller_Text->text, "0%") << "the level's texts keep the opening's values";
}

TEST_F(MissionsPanel, TheSetsLastMissionRaisesTheLevelAndTheNextRunScoresAtIt) {
    const MissionSet& first = *Missions().CurrentSet();
    // Three done before the run; its jumps finish the fourth.
    for (std::size_t i : {0u, 2u, 3u}) {
        const Mission& mission = first.missions[i];
        f.saved().missionResource.*MissionManager::CounterOf(mission.currentMissionType) =
            mission.missionGoal_Int;
    }
    Missions().UpdateMissionProgress();
    ASSERT_EQ(f.saved().progress.playerXPLevel, 1);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun());
    Jump(first.missions[1].missionGoal_Int);
    f.Enter(S::GameLevelCompleted);
    f.WaitForEndButtons();
    EXPECT_EQ(f.saved().progress.playerXPLevel, 2);
    EXPECT_EQ(progress().currenMissionSet, 1);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Mission_Completed_1"), 1);
    // The rows show the new set.
    const MissionSet& second = Missions().scriptableMissionData->missionSets[1];
    EXPECT_EQ(InRun().missionDescription_Text[0]->text, second.missions[0].missionText);
    EXPECT_FALSE(RowDone(0));

    // Continue: the next level scores twice as fast as the first did.
    f.Press(LevelStatusUIController::instance->gameOverReplyButton);
    ASSERT_LT(f.StepUntil(S::GameRunning, 10), 10);
    f.world.Step(120);
    ScoreManager& score = f.score();
    const float before = score.tempScore;
    f.world.Step();
    const float rate = Platform::Time::deltaTime() *
                       static_cast<float>(score.defaultPerSecondMultiplier) *
                       f.gm->globalSpeedFactor *
                       static_cast<float>(f.stats().scoreMultiplier);
    ASSERT_GT(rate, 0.0f);
    EXPECT_NEAR((score.tempScore - before) / rate, 2.0f, 0.01f);
}

TEST_F(MissionsPanel, ASkipAtExactlyItsPriceCompletesAndOneCoinShortCompletesNothing) {
    f.ui().MissionsButtonPressed(false);
    MissionsItemUI& menu = *GoalsUIController::instance->missionSets->GetComponent<MissionsItemUI>();
    ASSERT_TRUE(menu.mainMenuCanvas);
    const Mission& first = Missions().CurrentSet()->missions[0];
    ASSERT_EQ(first.skipWay, MissionSkipWay::SkipWithCoin);

    // One coin short: nothing paid or completed; the shop opens.
    Testing::SetAmount(Vellicor::Currency::Coins, first.skipWayCount - 1);
    f.Press(menu.missionSkipButton1);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.totalCoins, first.skipWayCount - 1);
    EXPECT_FALSE(progress().missionsCompleted[0]);
    EXPECT_TRUE(f.ui().ShopPanel->activeSelf());
    EXPECT_EQ(Count(f.analytics.Names("engine"),
                    "Button_Pressed____Mission_SkipWithCoin_Failed_MainMenu_Canvas_Redirected_Shop_"
                    "Store"),
              1);
    EXPECT_TRUE(f.saved().uiTutorial.missionAfterFirstLevel);

    // Exactly the price: 0 coins left, the mission done with its goal counted.
    f.ui().MissionsButtonPressed(false);
    Testing::SetAmount(Vellicor::Currency::Coins, first.skipWayCount);
    f.Press(menu.missionSkipButton1);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.totalCoins, 0);
    EXPECT_TRUE(progress().missionsCompleted[0]);
    EXPECT_EQ(progress().currentMissionProgressCount[0], first.missionGoal_Int);
    EXPECT_EQ(Missions().GetMissionsTypeWiseCurrentCount(first.currentMissionType),
              first.missionGoal_Int);
    EXPECT_TRUE(menu.doneTextObject[0]->activeSelf());
    EXPECT_FALSE(menu.skipButtons[0]->activeSelf());
    EXPECT_EQ(menu.xpFiller_Text->text, "25%");
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____Mission_SkipWithCoin_MainMenu_Canvas"),
              1);
}

TEST_F(MissionsPanel, InARunASkipShortOfMoneyOpensTheCoinPopup) {
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun());
    f.Enter(S::GameEnded);
    f.WaitForEndButtons();
    Testing::SetAmount(Vellicor::Currency::Coins, 0);
    f.Press(InRun().missionSkipButton2);
    f.world.Step(2);
    EXPECT_TRUE(f.ui().CoinGemPopup->activeSelf());
    EXPECT_EQ(f.ui().uIPopupState, UIPopupState::MissionPopupCoin);
    EXPECT_FALSE(progress().missionsCompleted[1]);
}

TEST_F(MissionsPanel, TheTutorialPointsAtTheFirstSkipOnlyWhileItShowsAndAPressDismissesIt) {
    f.saved().uiTutorial.missionAfterFirstLevel = false;
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun());
    f.Enter(S::GameEnded);
    f.WaitForEndButtons();
    LevelStatusUIController& status = *LevelStatusUIController::instance;
    f.world.Step();
    ASSERT_NE(f.ui().canvasBlocker, nullptr);
    EXPECT_TRUE(f.ui().canvasBlocker->activeSelf());
    EXPECT_TRUE(status.handForMissionTutorial->activeSelf());
    EXPECT_TRUE(status.canvasTutorialForMission->GetComponent<Platform::Canvas>()->overrideSorting);
    // The blocker takes the press meant for Home; the skip lies over it.
    f.Press(status.gameOverHomeButton);
    f.world.Step(2);
    EXPECT_EQ(f.current(), S::GameEnded);
    const int coins = f.saved().resource.totalCoins;
    f.Press(InRun().missionSkipButton1);
    f.world.Step(2);
    EXPECT_FALSE(f.ui().canvasBlocker->activeSelf());
    EXPECT_FALSE(status.handForMissionTutorial->activeSelf());
    EXPECT_TRUE(f.saved().uiTutorial.missionAfterFirstLevel);
    EXPECT_LT(f.saved().resource.totalCoins, coins) << "the skip was paid";
    EXPECT_TRUE(progress().missionsCompleted[0]);
    f.Press(status.gameOverHomeButton);
    f.world.Step(2);
    EXPECT_EQ(f.current(), S::GamePreparation);
}

TEST_F(MissionsPanel, TheTutorialDoesNotShowWithoutItsSkipButton) {
    f.saved().uiTutorial.missionAfterFirstLevel = false;
    const Mission& first = Missions().CurrentSet()->missions[0];
    f.saved().missionResource.*MissionManager::CounterOf(first.currentMissionType) =
        first.missionGoal_Int;
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun());
    f.Enter(S::GameEnded);
    f.WaitForEndButtons();
    f.world.Step();
    EXPECT_FALSE(InRun().skipButtons[0]->activeSelf());
    EXPECT_FALSE(f.ui().canvasBlocker->activeSelf());
    f.Press(LevelStatusUIController::instance->gameOverHomeButton);
    f.world.Step(2);
    EXPECT_EQ(f.current(), S::GamePreparation);
}

}  // namespace
}  // namespace Vellicor
