// The level status panel: what its showing reads of the run and the save, and
// its end buttons, which come once its missions block has moved its rows (or,
// without it, once that would have ended), Home alone after the tutorial.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "support/LedgerCheck.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/Device.h"
#include "progress/DailySpinManager.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/SaveFile.h"
#include "ui/screens/LevelCompleteRewardUI.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/screens/MissionsItemUI.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/shell/Icons.h"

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
    // Both grow in together.
    EXPECT_EQ(panel.homePlayAnim->currentState(), "Home-play-button-anim");
    f.world.Step(30);
    EXPECT_NEAR(panel.gameOverReplyButton->rectTransform()->localScale.x, 1.0f, 1e-5f);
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
    EXPECT_EQ(panel.homePlayAnim->currentState(), "Home-button-anim");
    f.Press(panel.gameOverHomeButton);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GamePreparation);
    EXPECT_FALSE(panel.forTutorial);
}

// --- The double coins and the level-complete bonus --------------------------------------------

namespace {

void WatchVideo(FlowScene& f, const Platform::Button* offer) {
    f.Press(offer);
    f.world.Step(4);  // the connection check, then the video starts
    ASSERT_TRUE(Platform::AdMediationService::rewardedVideoShowing());
    for (int i = 0; i < 900 && Platform::AdMediationService::rewardedVideoShowing(); ++i)
        f.world.Step();
    f.world.Step(2);
}

void CollectTheGift(FlowScene& f) {
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    f.Press(f.ui().giftItems.front()->collectButton);
    f.world.Step(64);
}

// The panel pressable once it has popped in (and no ad lies over it).
void Settle(FlowScene& f) {
    f.WaitForEndButtons();
    f.world.Step(2);
}

}  // namespace

TEST(LevelStatusPanel, AFailedLevelsCoinsDoubledByVideoAreCreditedOnce) {
    FlowScene f;
    f.world.Step(3);  // the ad policy has a video ready
    f.score().currenCoin = 40;
    f.Enter(S::GameEnded);
    LevelStatusUIController& panel = *LevelStatusUIController::instance;
    EXPECT_EQ(panel.tempCoin, 40);
    EXPECT_EQ(f.score().currenCoin, 0) << "the run's coins, zeroed by the run flow";
    EXPECT_FALSE(panel.levelComplete_Panel->activeSelf());
    Settle(f);
    ASSERT_TRUE(panel.doubleCoin->gameObject()->activeSelf());
    const int coins = f.saved().resource.totalCoins;
    ASSERT_NO_FATAL_FAILURE(WatchVideo(f, panel.doubleCoin));
    EXPECT_EQ(f.ui().uIPopupState, Vellicor::UIPopupState::DoubleCoin);
    EXPECT_FALSE(panel.doubleCoin->gameObject()->activeSelf()) << "offered once";
    ASSERT_EQ(f.saved().pendingGifts.size(), 1u);
    EXPECT_EQ(f.saved().pendingGifts[0].giftText, "Collect 80 Coins!");
    EXPECT_FALSE(f.saved().pendingGifts[0].doubleOption);
    EXPECT_EQ(f.saved().resource.totalCoins, coins) << "credited when collected";
    ASSERT_NO_FATAL_FAILURE(CollectTheGift(f));
    EXPECT_EQ(f.saved().resource.totalCoins, coins + 80);
    const auto events = f.analytics.Names("engine");
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         "Button_Pressed____Level_Status_DoubleCoin_Success"),
              1);
    f.world.Step(120);
    EXPECT_EQ(f.saved().resource.totalCoins, coins + 80) << "once";
}

TEST(LevelStatusPanel, ARunWithoutCoinsAndATvOfferNoDoubleAndATvNoBonusVideo) {
    FlowScene f;
    f.score().currenCoin = 0;
    f.Enter(S::GameEnded);
    EXPECT_FALSE(LevelStatusUIController::instance->doubleCoin->gameObject()->activeSelf());
    f.ui().LevelStatusUIPanel->SetActive(false);
    Platform::Device::SetModel("Amazon AFTMM");
    f.score().currenCoin = 12;
    f.Enter(S::GameLevelCompleted);
    LevelStatusUIController& panel = *LevelStatusUIController::instance;
    EXPECT_FALSE(panel.doubleCoin->gameObject()->activeSelf());
    EXPECT_FALSE(panel.levelCompleteRewardUI->reward3XButton->gameObject()->activeSelf());
    Platform::Device::Reset();
}

// In a landscape window and an upright one, no two rows of the level's box
// touch: the title stands clear of the level row, and so on down to the end
// buttons.
TEST(LevelStatusPanel, TheBoxsRowsStandApartLandscapeAndUpright) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        Platform::Screen::SetResolution(width, height);
        {
            FlowScene f;
            f.ui().LevelStatusUIPanel->SetActive(true);
            f.world.Step(60);  // popped in
            const LevelStatusUIController& panel = *LevelStatusUIController::instance;
            const Vellicor::LevelCompleteRewardUI& bonus = *panel.levelCompleteRewardUI;
            panel.levelComplete_Panel->SetActive(true);
            f.world.Step();
            // One row each, top to bottom; the first of a row stands for its height.
            const Platform::Transform* box = panel.score->transform()->parent();
            const Platform::Component* caption =
                box->Find("Score Caption")->gameObject()->GetComponent<Platform::Text>();
            const std::vector<const Platform::Component*> rows{
                panel.status, panel.currentLevel,  panel.levelFillerPercent, caption,
                panel.score,  panel.doubleCoin,    panel.highestScore,       bonus.reward3XButton,
                panel.gameOverReplyButton};
            const auto span = [](const Platform::Component* c) {
                return c->GetComponent<Platform::RectTransform>()->worldRect();
            };
            const bool up = span(rows.front()).center().y > span(rows.back()).center().y;
            for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
                const Platform::Rect above = span(rows[i]);
                const Platform::Rect below = span(rows[i + 1]);
                EXPECT_TRUE(up ? above.yMin() >= below.yMax() : above.yMax() <= below.yMin())
                    << width << "x" << height << ": " << rows[i]->gameObject()->name() << " / "
                    << rows[i + 1]->gameObject()->name();
            }
        }
    }
    Platform::Screen::SetResolution(1080, 1920);
}

// The level bar counts up half a second after the panel shows: all the way on
// a completed level, to where the in-run bar stood on a failed one.
TEST(LevelStatusPanel, TheLevelBarFillsToFullOnACompletedLevelAndToTheRunsProgressOnAFailedOne) {
    struct Case {
        bool runOver;
        float progress;
    };
    for (const Case c : {Case{false, 0.3f}, Case{true, 0.5f}, Case{true, 0.0f}}) {
        FlowScene f;
        f.stats().isRunOver = c.runOver;
        Vellicor::LevelProgressionStatus::instance->progressFiller->SetFillAmount(c.progress);
        f.ui().LevelStatusUIPanel->SetActive(true);
        const LevelStatusUIController& panel = *LevelStatusUIController::instance;
        f.world.Step(20);
        EXPECT_EQ(panel.levelFiller->fillAmount(), 0.0f) << "empty for the first half second";
        f.world.Step(100);  // 51 steps at the most, one a frame
        const float fill = panel.levelFiller->fillAmount();
        if (!c.runOver) {
            EXPECT_NEAR(fill, 1.0f, 1e-4f);
            EXPECT_EQ(panel.levelFillerPercent->text, "100%");
        } else {
            EXPECT_LE(fill, c.progress) << c.progress;
            EXPECT_GT(fill, c.progress - 0.021f) << c.progress;
            EXPECT_EQ(panel.levelFillerPercent->text,
                      std::to_string(static_cast<int>(fill * 100.0f)) + "%");
        }
    }
}

// The bonus pictures its kind with the prize wheel's icons.
TEST(LevelStatusPanel, TheBonusShowsItsKindsPictureFromThePrizeWheelsIcons) {
    FlowScene f;
    auto icons = std::make_shared<Vellicor::RewardTypeIcons>();
    icons->rewardTypeIcons = {{Vellicor::RewardType::GemPack, Vellicor::Icons::kStar}};
    Vellicor::DailySpinManager::instance->scriptableRewardTypeIcons = icons;
    f.saved().levelData.currentLevel = 9;  // completed: the bonus is a gem
    f.spawn().currentLevel = 9;
    f.Enter(S::GameLevelCompleted);
    const Vellicor::LevelCompleteRewardUI& bonus =
        *LevelStatusUIController::instance->levelCompleteRewardUI;
    ASSERT_EQ(bonus.rewardType, Vellicor::RewardType::GemPack);
    EXPECT_EQ(bonus.rewardIcon->sprite, Vellicor::Icons::kStar);
}

TEST(LevelStatusPanel, TheLevelCompleteBonusSavesOneAtOnceAndThreeMoreAfterAVideo) {
    FlowScene f;
    f.world.Step(3);
    // Level 9 completed: the saved level reads 10, and the bonus is a gem.
    f.saved().levelData.currentLevel = 9;
    f.spawn().currentLevel = 9;
    const int gems = f.saved().resource.totalGems;
    f.Enter(S::GameLevelCompleted);
    ASSERT_EQ(f.saved().levelData.currentLevel, 10);
    Vellicor::LevelCompleteRewardUI& bonus = *LevelStatusUIController::instance->levelCompleteRewardUI;
    EXPECT_EQ(bonus.rewardType, Vellicor::RewardType::GemPack);
    EXPECT_EQ(bonus.rewardCountText->text, "Free 1");
    EXPECT_EQ(f.saved().resource.totalGems, gems + 1);
    const Vellicor::GameDataManager& data = *Vellicor::GameDataManager::instance;
    EXPECT_EQ(Vellicor::SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt)
                  .data.resource.totalGems,
              gems + 1)
        << "saved at once";
    Settle(f);
    ASSERT_TRUE(bonus.reward3XButton->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(WatchVideo(f, bonus.reward3XButton));
    EXPECT_FALSE(bonus.reward3XButton->gameObject()->activeSelf());
    ASSERT_EQ(f.saved().pendingGifts.size(), 1u);
    EXPECT_EQ(f.saved().pendingGifts[0].giftText, "Collect 3 GemPack!");
    ASSERT_NO_FATAL_FAILURE(CollectTheGift(f));
    EXPECT_EQ(f.saved().resource.totalGems, gems + 4);
}

TEST(LevelStatusPanel, OtherLevelsBonusIsABoardOrARollAndAFailedLevelHasNone) {
    FlowScene f;
    int boards = 0;
    int rolls = 0;
    for (int run = 0; run < 12; ++run) {
        f.saved().levelData.currentLevel = 10;  // completed: the saved level reads 11
        f.spawn().currentLevel = 10;
        const Vellicor::Resource before = f.saved().resource;
        f.Enter(S::GameLevelCompleted);
        const Vellicor::Resource& after = f.saved().resource;
        EXPECT_EQ(after.totalGems, before.totalGems);
        boards += after.totalHoverboards - before.totalHoverboards;
        rolls += after.totalToiletPaperRolls - before.totalToiletPaperRolls;
        EXPECT_EQ(after.totalHoverboards + after.totalToiletPaperRolls,
                  before.totalHoverboards + before.totalToiletPaperRolls + 1);
        f.ui().LevelStatusUIPanel->SetActive(false);

        // A failed level after it grants nothing.
        const Vellicor::Resource kept = f.saved().resource;
        f.Enter(S::GameEnded);
        EXPECT_FALSE(LevelStatusUIController::instance->levelComplete_Panel->activeSelf());
        EXPECT_EQ(f.saved().resource.totalHoverboards + f.saved().resource.totalToiletPaperRolls,
                  kept.totalHoverboards + kept.totalToiletPaperRolls);
        f.ui().LevelStatusUIPanel->SetActive(false);
    }
    EXPECT_GT(boards, 0);
    EXPECT_GT(rolls, 0);
}
