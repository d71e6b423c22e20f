// The power-up row of the in-run HUD over the real scene: each item is its
// power-up's timer, draining with the world's speed and held by the pause; a
// repeat pick-up refills its one item and two kinds take two; a power-up
// without time ends at once; a failed end keeps its item; the row makes room
// for a banner; leaving a run hides every item.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "flow/FlowScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/UpgradeManager.h"
#include "runner/AbilityController.h"
#include "runner/AbilityUIItem.h"
#include "runner/PlayerMovementController.h"
#include "services/AdController.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/PauseUIController.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using S = GameStateName;
using Testing::FlowScene;

AbilityController& Row() {
    return *AbilityController::instance;
}

// Counts by each item's own active flag, so the result says which items the row has switched on,
// whatever state their parent is in.
int ShownItems() {
    int shown = 0;
    for (const GameObject* item : Row().items)
        shown += item->activeSelf() ? 1 : 0;
    return shown;
}

PlayerMovementController& Mover() {
    return *PlayerMovementController::instance;
}

// The scene booted into the menu, where nothing else moves the world's speed.
class AbilityRow : public ::testing::Test {
  protected:
    // StepUntil gives the number of frames it took, and 600 or more means the menu was not reached
    // in time. The check is an EXPECT because a fatal ASSERT cannot be used in a constructor.
    AbilityRow() {
        EXPECT_LT(f.StepUntil(S::GamePreparation), 600);
        f.world.Step();
    }
    // Turns seconds into whole frames at 60 a second, so 9.9 becomes 594 and 0.2 becomes 12.
    // Rounding matters because a float product just below a whole number would otherwise lose a
    // frame, and some checks sit a few frames from a timer's end.
    void Seconds(float seconds) { f.world.Step(static_cast<int>(std::lround(seconds * 60.0f))); }

    FlowScene f;
};

TEST_F(AbilityRow, FiveHiddenItemsUnderTheHolderAndTheScenesPictures) {
    for (const GameObject* item : Row().items) {
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->activeSelf());
        // The parent is compared as a transform, so the items must hang directly under the holder
        // and not somewhere deeper.
        EXPECT_EQ(item->transform()->parent(), f.ui().AbilityHolder->transform());
    }
    // The time has to be in place before the pick-up, since the item takes its total from it
    // there: totalTime is checked as 10 below.
    UpgradeManager::instance->currentMultiplierTime = 10;
    Mover().EnableScoreMultiplier();
    const AbilityUIItem* item = Row().ShownItemOf(AbilityType::Multiplier_2X_Level);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Icon->sprite, "2X");
    EXPECT_EQ(item->IconBackground->sprite, "Ability Icon Background");
    EXPECT_EQ(item->uiFillerBackground->sprite, "Ability Bar Background");
    EXPECT_EQ(item->uiFiller->sprite, "Ability Bar");
    EXPECT_EQ(item->countText->text, "") << "only the hoverboard's shows a count";
    EXPECT_EQ(item->totalTime, 10.0f);
    // No frame has run since the pick-up, so the bar must be exactly full.
    EXPECT_EQ(item->fillAmount(), 1.0f);
}

// An item's time runs by real time multiplied by globalSpeedFactor. Ten seconds at 0.5 use up 5 of
// the 10, which leaves the bar at half, and the full ten need twenty real seconds.
TEST_F(AbilityRow, ATenSecondItemDrainsInTwentyAtHalfSpeedAndHoldsWhilePaused) {
    UpgradeManager::instance->currentMagnetTime = 10;
    Mover().EnableMagnet();
    const AbilityUIItem* item = Row().ShownItemOf(AbilityType::Magnet);
    ASSERT_NE(item, nullptr);
    f.gm->globalSpeedFactor = 0.5f;
    Seconds(10.0f);
    EXPECT_NEAR(item->fillAmount(), 0.5f, 0.01f);

    // Five seconds at this speed would take another quarter of the bar, so an item that ignored
    // the pause would be clearly seen at 0.25.
    f.gm->isPaused = true;
    Seconds(5.0f);
    EXPECT_NEAR(item->fillAmount(), 0.5f, 0.01f) << "held by the pause";
    EXPECT_TRUE(f.stats().isMagneting);
    f.gm->isPaused = false;

    // A stopped world is a case of its own: the game is not paused here, and the item holds just
    // because the factor is zero.
    f.gm->globalSpeedFactor = 0.0f;
    Seconds(2.0f);
    EXPECT_NEAR(item->fillAmount(), 0.5f, 0.01f) << "held by a stopped world";
    f.gm->globalSpeedFactor = 0.5f;

    // These 9.9 seconds use 4.95 of the 5 left, so the item is still on with 0.05 to go. The next
    // 0.2 seconds use 0.1 and carry it over the end.
    Seconds(9.9f);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_TRUE(f.stats().isMagneting);
    Seconds(0.2f);
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "twenty seconds of half speed";
    // The end of the timer has to undo the whole effect with the item: the flag and both magnet
    // objects go off in the same stretch of frames.
    EXPECT_FALSE(f.stats().isMagneting);
    EXPECT_FALSE(f.stats().magnet->activeSelf());
    EXPECT_FALSE(f.stats().magnetModel->activeSelf());
}

TEST_F(AbilityRow, ASecondPickUpRefillsItsOneItemAndTwoKindsTakeTwo) {
    UpgradeManager::instance->currentMagnetTime = 10;
    Mover().EnableMagnet();
    AbilityUIItem* item = Row().ShownItemOf(AbilityType::Magnet);
    ASSERT_NE(item, nullptr);
    Seconds(5.0f);
    EXPECT_NEAR(item->fillAmount(), 0.5f, 0.01f);
    Mover().EnableMagnet();
    // The same pointer must come back. A second item for the magnet would fail here and in the
    // count of shown items below.
    EXPECT_EQ(Row().ShownItemOf(AbilityType::Magnet), item);
    EXPECT_EQ(item->fillAmount(), 1.0f);
    EXPECT_EQ(ShownItems(), 1);
    EXPECT_EQ(f.saved().missionResource.MagnetCollection, 2) << "each pick-up counts";
    EXPECT_EQ(f.saved().achievementResource.MagnetCollection, 2);

    // The multiplier's own time is left as the boot set it, so from here on just the magnet's end
    // is checked.
    Mover().EnableScoreMultiplier();
    EXPECT_EQ(ShownItems(), 2);
    EXPECT_NE(Row().ShownItemOf(AbilityType::Multiplier_2X_Level), item);
    // This is 14.9 seconds after the first pick-up and 9.9 after the second. A timer that had not
    // been refilled would have ended at ten seconds, long before this.
    Seconds(9.9f);
    EXPECT_TRUE(item->gameObject()->activeSelf()) << "ten seconds from the second pick-up";
    Seconds(0.2f);
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(AbilityRow, EveryKindAtOnceFillsTheRowWithOneItemEach) {
    Row().TestMethod();
    EXPECT_EQ(ShownItems(), AbilityController::kItems);
    std::set<AbilityType> kinds;
    for (const GameObject* item : Row().items)
        kinds.insert(item->GetComponent<AbilityUIItem>()->thisAbility);
    // A set drops duplicates, so five entries mean that no two items of the row stand for the same
    // kind.
    EXPECT_EQ(kinds.size(), 5u);
    // A flight or a ride that is not on takes its item with it at once.
    f.world.Step();
    EXPECT_EQ(Row().ShownItemOf(AbilityType::JetpackLevel), nullptr);
    EXPECT_EQ(Row().ShownItemOf(AbilityType::Hoverboard), nullptr);
    EXPECT_NE(Row().ShownItemOf(AbilityType::Magnet), nullptr);
}

TEST_F(AbilityRow, APowerUpWithoutTimeEndsAtOnceAndItsBarStaysANumber) {
    UpgradeManager::instance->currentSuperJumpTime = 0;
    Mover().EnableSuperJump();
    // The effect does come on, even with no time to run. It is the next frame's update that ends
    // it, so for this moment flag and item are both there.
    ASSERT_TRUE(f.stats().isSuperJump);
    AbilityUIItem* item = Row().ShownItemOf(AbilityType::SuperJumpLevel);
    ASSERT_NE(item, nullptr);
    f.world.Step();
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FALSE(f.stats().isSuperJump);
    // A bar worked out as time left over total time would be 0 / 0 here, which is NaN. The NaN
    // check comes first so that a failure names its cause.
    EXPECT_FALSE(std::isnan(item->fillAmount()));
    EXPECT_EQ(item->fillAmount(), 0.0f);

    // Paused too: no time is no time.
    UpgradeManager::instance->currentMultiplierTime = -3;
    // A negative time counts as none, just like zero. The pause that holds a running item does not
    // hold this one: a single paused frame takes the multiplier back to 1 and hides the item.
    f.gm->isPaused = true;
    Mover().EnableScoreMultiplier();
    f.world.Step();
    EXPECT_EQ(f.stats().scoreMultiplier, 1);
    EXPECT_EQ(Row().ShownItemOf(AbilityType::Multiplier_2X_Level), nullptr);
}

TEST_F(AbilityRow, AnEndThatFailsLeavesItsItemShownAndIsTriedAgain) {
    UpgradeManager::instance->currentMultiplierTime = 1;
    Mover().EnableScoreMultiplier();
    AbilityUIItem* item = Row().ShownItemOf(AbilityType::Multiplier_2X_Level);
    ASSERT_NE(item, nullptr);
    PlayerMovementController* mover = PlayerMovementController::instance;
    PlayerMovementController::instance = nullptr;  // the end step has no runner to call
    // The timer runs out after 1 second, so the remaining half second is about thirty frames in
    // which the end step has no runner. The item must stay through them, because the multiplier is
    // still 2 and the row should not hide an effect that is on.
    Seconds(1.5f);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(f.stats().scoreMultiplier, 2);
    PlayerMovementController::instance = mover;
    // One frame is enough once the runner is back, as the end is tried again on the next update
    // and not after another full timer.
    f.world.Step();
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(f.stats().scoreMultiplier, 1);
    // Ending the multiplier also puts the header's text back to the player's level, so a missed
    // end would show in the header as well.
    EXPECT_EQ(InGameHeaderUIController::instance->currentXp->text,
              "x" + std::to_string(f.saved().progress.playerXPLevel));
}

TEST_F(AbilityRow, MakesRoomForABannerAndGoesBackAfterEveryBanner) {
    Platform::RectTransform& row = *f.ui().AbilityHolder->GetComponent<Platform::RectTransform>();
    const Platform::Vector2 start = row.anchoredPosition;
    // headerOffsetMax holds the row's resting position. The checks below expect the row back
    // exactly there after each banner.
    EXPECT_EQ(Row().headerOffsetMax.x, start.x);
    EXPECT_EQ(Row().headerOffsetMax.y, start.y);
    AdController& ads = *AdController::Instance();
    // Three rounds show that nothing adds up: a row that came back a little off, or rose from
    // where it last stood, would miss its place from the second round on.
    for (int cycle = 0; cycle < 3; ++cycle) {
        ads.ShowBannerAd();
        EXPECT_EQ(row.anchoredPosition.x, start.x);
        EXPECT_EQ(row.anchoredPosition.y, start.y + 150.0f) << "cycle " << cycle;
        // A second show without a hide in between must leave the row at 150 above its start, not
        // at 300.
        ads.ShowBannerAd();
        EXPECT_EQ(row.anchoredPosition.y, start.y + 150.0f) << "not twice as high";
        ads.HideAndDestroyBanner();
        EXPECT_EQ(row.anchoredPosition.y, start.y);
    }
    // With the ads removed no banner is asked, and the row stays.
    f.saved().isRemoveAds = true;
    ads.ShowBannerAd();
    EXPECT_EQ(row.anchoredPosition.y, start.y);
}

TEST_F(AbilityRow, ASecondControllerTakesItselfAway) {
    AbilityController* first = AbilityController::instance;
    GameObject* other = f.world.CreateGameObject("Another Row");
    auto* second = other->AddComponent<AbilityController>();
    // The newcomer is already marked as destroyed when AddComponent returns, so it never takes the
    // place of the first.
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_EQ(AbilityController::instance, first);
    // A frame is run so that any clean-up left for later happens too. The end of the second
    // controller must not clear the instance that belongs to the first.
    f.world.Step();
    EXPECT_EQ(AbilityController::instance, first);
    EXPECT_TRUE(other != nullptr);
}

// --- Leaving a run ---------------------------------------------------------------------

// Into a run at level 2, past the opening sweep, with the magnet and 2X on.
void IntoARunWithPowerUps(FlowScene& f) {
    FlowScene::CharacterPanelSeen();
    f.saved().levelData.currentLevel = 2;
    f.saved().levelData.lastEnvironment = Environment::Brimwold;
    f.saved().levelData.triggerTutorial = false;
    f.world.Step();
    // Play is pressed after the starting area is set, and the wait is bounded at 600 frames. If
    // the area never came, the state check below would end the helper.
    for (int i = 0; i < 600 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
    f.PressPlay();
    f.world.Step(2);
    // A fatal check leaves just this helper, not the test that called it. That is why the callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(f.current(), S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
    // Twenty seconds are far more than the few frames the callers go on to run, so an item that is
    // hidden there was hidden by leaving the run and not by its timer.
    UpgradeManager::instance->currentMagnetTime = 20;
    UpgradeManager::instance->currentMultiplierTime = 20;
    Mover().EnableMagnet();
    Mover().EnableScoreMultiplier();
    ASSERT_EQ(ShownItems(), 2);
}

TEST_F(AbilityRow, PauseThenHomeHidesEveryItemAndTheNextRunStartsWithoutPowerUps) {
    ASSERT_NO_FATAL_FAILURE(IntoARunWithPowerUps(f));
    f.Press(InGameHeaderUIController::instance->pauseButton);
    // The press is followed by frames, since the new state is reached in an update and not inside
    // the press.
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GamePaused);
    f.Press(f.ui().PausePanel->GetComponent<PauseUIController>()->backToHomeButton);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GamePreparation);
    // Both timers had most of their twenty seconds left, so the row was emptied by the way home.
    EXPECT_EQ(ShownItems(), 0);

    for (int i = 0; i < 600 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
    f.PressPlay();
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameBeginning);
    // Checked in the next run and not just in the menu, because an effect that outlived its hidden
    // item would otherwise go on with nothing to end it.
    EXPECT_FALSE(f.stats().isMagneting);
    EXPECT_FALSE(f.stats().magnet->activeSelf());
    EXPECT_FALSE(f.stats().magnetModel->activeSelf());
    EXPECT_EQ(f.stats().scoreMultiplier, 1);
    EXPECT_EQ(ShownItems(), 0);
}

TEST_F(AbilityRow, TheFailedLevelsPanelHidesEveryItem) {
    ASSERT_NO_FATAL_FAILURE(IntoARunWithPowerUps(f));
    // Both counts are put in before the run is marked as over, so the frame that sees isRunOver
    // already finds them.
    f.session().adUseCount = 3;
    f.session().gemUseCount = 6;
    f.stats().isRunOver = true;
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameEnded);
    EXPECT_EQ(ShownItems(), 0);
}

}  // namespace
}  // namespace Vellicor
