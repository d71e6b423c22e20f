// The level status panel: what its showing reads of the run and the save, and
// its end buttons, which come once its missions block has moved its rows (or,
// without it, once that would have ended), Home alone after the tutorial.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/screens/MissionsItemUI.h"

using Testing::FlowScene;
using Vellicor::LevelStatusUIController;
using S = Vellicor::GameStateName;

TEST(LevelStatusPanel, ShowingItReadsTheLevelsTheBestScoreAndTheRunThenPopsInToItsButtons) {
    FlowScene f;
    f.saved().levelData.currentLevel = 7;
    f.saved().score.highestScore = 500;
    f.score().currentScore = 120;
    f.score().currenCoin = 9;
    f.ui().LevelStatusUIPanel->SetActive(true);
    LevelStatusUIController& panel = *LevelStatusUIController::instance;
    EXPECT_EQ(panel.currentLevel->text, "7");
    EXPECT_EQ(panel.nextLevel->text, "8");
    EXPECT_EQ(panel.highestScore->text, "Highest Score: 500");
    EXPECT_EQ(panel.score->text, "120");
    EXPECT_EQ(panel.coin->text, "9");
    EXPECT_EQ(panel.tempCoin, 9);
    EXPECT_FALSE(panel.gameOverHomeButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel.gameOverReplyButton->gameObject()->activeSelf());
    const Platform::RectTransform* box =
        panel.transform()->GetChild(0)->gameObject()->GetComponent<Platform::RectTransform>();
    EXPECT_EQ(box->localScale.x, 0.0f);

    int frames = 0;
    while (!panel.gameOverHomeButton->gameObject()->activeSelf() && frames < 400) {
        f.world.Step();
        ++frames;
        if (frames == 45) {
            EXPECT_NEAR(box->localScale.x, 1.0f, 1e-5f) << "half a second, then ten steps";
        }
    }
    // The missions block hands over once its rows have moved: no count rose,
    // so no row held it past its first wait.
    EXPECT_NEAR(frames, 90, 2);
    EXPECT_TRUE(panel.gameOverReplyButton->gameObject()->activeSelf());
}

// Without its missions block (or with one that stopped), the panel still lets
// the player on once the block's animation would have ended.
TEST(LevelStatusPanel, WithoutItsMissionsTheEndButtonsComeAfterTheMissionsTime) {
    FlowScene f;
    f.ui().LevelStatusUIPanel->SetActive(true);
    LevelStatusUIController& panel = *LevelStatusUIController::instance;
    auto* missions = panel.gameObject()->GetComponentInChildren<Vellicor::MissionsItemUI>();
    ASSERT_NE(missions, nullptr);
    missions->gameObject()->SetActive(false);
    int frames = 0;
    while (!panel.gameOverHomeButton->gameObject()->activeSelf() && frames < 600) {
        f.world.Step();
        ++frames;
    }
    const float seconds = 0.5f + 10.0f / 60.0f + LevelStatusUIController::kMissionsHandOverSeconds;
    EXPECT_NEAR(frames, seconds * 60.0f, 3.0f);
    EXPECT_TRUE(panel.gameOverReplyButton->gameObject()->activeSelf());
}

TEST(LevelStatusPanel, AfterTheTutorialOnlyHomeIsOfferedAndTheMarkGoesWithTheScreen) {
    FlowScene f;
    f.Enter(S::GameTutorial);
    f.Enter(S::GameLevelCompleted);
    LevelStatusUIController& panel = *LevelStatusUIController::instance;
    EXPECT_TRUE(panel.forTutorial);
    f.WaitForEndButtons();
    EXPECT_TRUE(panel.gameOverHomeButton->IsInteractable());
    EXPECT_FALSE(panel.gameOverReplyButton->gameObject()->activeSelf());
    f.Press(panel.gameOverHomeButton);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GamePreparation);
    EXPECT_FALSE(panel.forTutorial);
}
