// The home screen over the real game scene, pressed as a player presses it:
// the level vault filling over five levels and paying its set once through
// the gift popups, the premium vault every fifteen, a relaunch keeping the
// fill, the vault popup of a locked vault, the remove-ads button, the
// cross-promotion's slots, the world behind the menu, and the exit question.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/DailySpinManager.h"
#include "progress/GiftData.h"
#include "progress/LevelGiftController.h"
#include "runner/AnimationHelper.h"
#include "runner/PlayerAnimationController.h"
#include "scenes/RunningOnTrack.h"
#include "support/LogRecorder.h"
#include "ui/screens/ExitPopUp.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/screens/VaultPopupUI.h"
#include "ui/shell/HomeUIController.h"

using Testing::FlowScene;
using Vellicor::GiftStatus;
using Vellicor::HomeUIController;
using Vellicor::RewardType;
using Vellicor::UIManager;
using Vellicor::VaultGiftAvailableType;

namespace {

// Looks the controller up through the interface manager on each call and dereferences it
// unchecked, so HomeStuff must carry a HomeUIController. The reference points into the scene of
// `f` and must not outlive it.
HomeUIController& Home(FlowScene& f) {
    return *f.ui().HomeStuff->GetComponent<HomeUIController>();
}

// Hands out the live save by reference, so a test can read the thresholds the game has moved and
// can also plant values of its own, as the late-collect test does with retentionVaultReward_Int.
GiftStatus& Vaults(FlowScene& f) {
    return f.saved().giftStatus;
}

// The player has just finished level `level - 1` and is back in the menu
// (as one who has rated the game: the rate prompt, due at the sixth menu
// entry, would cover the panel).
void BackAt(FlowScene& f, int level) {
    f.saved().rater.rated = true;
    // currentLevel is the level to be played next, so 6 means five levels completed. It is written
    // before the return to the menu, because that return is where the vaults are judged against
    // it.
    f.saved().levelData.currentLevel = level;
    f.ui().BackToMainMenu();
    f.world.Step();
}

// The bar's fraction from 0 to 1: each level completed since the last threshold adds 0.2, as the
// level vault spans five levels.
float Fill(FlowScene& f) {
    return Home(f).levelCompleteVaultFiller->fillAmount();
}

// Reads the effect's own enabled flag, not whether the picture is active, and needs a ShineEffect
// on the object it is given.
bool Shining(Platform::GameObject* picture) {
    return picture->GetComponent<Platform::ShineEffect>()->enabled();
}

// Collects every gift popup in the queue as a player would; the texts shown.
std::vector<std::string> CollectAll(FlowScene& f) {
    std::vector<std::string> texts;
    f.world.Step();
    // The cap ends the loop if a popup never leaves the queue; the callers' comparison with the
    // size of the gift set then fails instead of the test hanging. An empty queue gives an empty
    // list.
    for (int guard = 0; guard < 20 && !f.ui().giftItems.empty(); ++guard) {
        // Taken afresh on each pass, since the front of the queue is another popup once the last
        // one has been collected.
        Vellicor::PopupGiftUIController& head = *f.ui().giftItems.front();
        // The text is copied before the press, because the popup leaves the queue afterwards.
        texts.push_back(head.giftText->text);
        f.Press(head.collectButton);
        // A little over a second at 60 frames a second. The collected popup has to be out of the
        // queue by then, or the next pass would record the same text twice.
        f.world.Step(64);
    }
    return texts;
}

// Expected payouts come from the data the game itself pays from, so changing an authored amount
// does not break the tests. It needs a live LevelGiftController, so call it only once the scene
// exists.
const Vellicor::GiftData& Gifts() {
    return *Vellicor::LevelGiftController::instance->scriptableGiftData;
}

}  // namespace

TEST(HomeScreen, ANewSaveReadsLevelOneWithAnEmptyLevelVaultAndThePremiumVaultAtFifteen) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(1);
    HomeUIController& home = Home(f);
    EXPECT_EQ(home.currentLevelText->text, "Lvl 1");
    EXPECT_EQ(home.retentionVaultText->text, "Unlocks at level 15");
    EXPECT_EQ(home.levelVaultText->text, "Level Vault");
    EXPECT_FLOAT_EQ(Fill(f), 0.0f);
    EXPECT_FALSE(Shining(home.levelVaultImageShiny));
    EXPECT_FALSE(home.levelVault_anim->GetBool("full"));
    EXPECT_FALSE(home.removeAdsButton->gameObject()->activeSelf()) << "hidden at level 1";
    EXPECT_FALSE(home.leaderboardButton->gameObject()->activeSelf());
}

TEST(HomeScreen, FiveLevelsFillTheLevelVaultWhichPaysItsSetOnceAndStartsAgain) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(1);
    HomeUIController& home = Home(f);
    // Level 2 has one level completed and reads 0.2; level 5 has four and reads 0.8. The vault
    // must stay locked through all of these.
    for (int level = 2; level <= 5; ++level) {
        BackAt(f, level);
        EXPECT_NEAR(Fill(f), 0.2f * static_cast<float>(level - 1), 1e-5f) << "level " << level;
        EXPECT_EQ(Vaults(f).levelCompleteVaultCollect, VaultGiftAvailableType::Locked);
    }
    BackAt(f, 6);
    EXPECT_EQ(Vaults(f).levelCompleteVaultCollect, VaultGiftAvailableType::Unlocked);
    EXPECT_EQ(home.levelVaultText->text, "COLLECT GIFT!");
    EXPECT_FLOAT_EQ(Fill(f), 1.0f);
    EXPECT_TRUE(Shining(home.levelVaultImageShiny));
    EXPECT_TRUE(home.levelVault_anim->GetBool("full"));

    // Taken before the press as the base for two checks: that the first opening pays, and that the
    // second press adds nothing.
    const int coins = f.saved().resource.totalCoins;
    f.Press(home.levelCompleteVaultButton);
    f.world.Step();
    const std::vector<std::string> paid = CollectAll(f);
    const auto& first = Gifts().levelCompleteVaultDataSets.front().gifts;
    ASSERT_EQ(paid.size(), first.size()) << "one popup a gift of the first set";
    EXPECT_EQ(paid.front(), "Collect " + std::to_string(first.front().giftAmount_Int) + " Coin!");
    // An exact sum, so it holds only while the first gift is the one gift of this set that pays
    // coins.
    EXPECT_EQ(f.saved().resource.totalCoins, coins + first.front().giftAmount_Int);
    // The index of the set to be paid next: set 0 has just been paid, so it moves to 1.
    EXPECT_EQ(Vaults(f).levelVaultReward_Int, 1);
    // The vault's span moves on from 0-5 to 5-10. With five levels completed the bar is at (5 - 5)
    // / 5 = 0.
    EXPECT_EQ(Vaults(f).nextLevelCompleteLevel, 10);
    EXPECT_EQ(Vaults(f).startingLevelCompleteLevel, 5);
    EXPECT_FLOAT_EQ(Fill(f), 0.0f) << "the bar starts again";
    EXPECT_EQ(home.levelVaultText->text, "Level Vault");

    // Paid once: a second press only explains the vault.
    f.Press(home.levelCompleteVaultButton);
    f.world.Step(2);
    EXPECT_TRUE(f.ui().giftItems.empty());
    EXPECT_TRUE(f.ui().VaultPopup->activeSelf());
    EXPECT_EQ(f.saved().resource.totalCoins, coins + first.front().giftAmount_Int);

    // Switching the popup off directly skips the wait that its Continue button has.
    f.ui().VaultPopup->SetActive(false);
    BackAt(f, 8);
    // At level 8 seven levels are completed, two of them since the new start at 5: 2 / 5 = 0.4.
    EXPECT_NEAR(Fill(f), 0.4f, 1e-5f);
    // Ten levels completed reach the new threshold of 10.
    BackAt(f, 11);
    EXPECT_EQ(Vaults(f).levelCompleteVaultCollect, VaultGiftAvailableType::Unlocked)
        << "five levels after the collect at level 6";
}

TEST(HomeScreen, ThePremiumVaultOpensAtTheFifteenthLevelAndThenEveryFifteen) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    // Level 15 is still to be played here, so 14 are completed and the threshold of 15 is not
    // reached.
    f.IntoTheMenu(15);
    HomeUIController& home = Home(f);
    EXPECT_EQ(Vaults(f).retentionVaultCollect, VaultGiftAvailableType::Locked);
    EXPECT_EQ(home.retentionVaultText->text, "Unlocks at level 15");
    BackAt(f, 16);  // level 15 completed
    EXPECT_EQ(Vaults(f).retentionVaultCollect, VaultGiftAvailableType::Unlocked);
    EXPECT_EQ(home.retentionVaultText->text, "COLLECT GIFT!");
    EXPECT_TRUE(Shining(home.retentionVaultImageShiny));

    const int gems = f.saved().resource.totalGems;
    f.Press(home.rententionVaultButton);
    f.world.Step();
    const auto& set = Gifts().retentionVaultDataSets.front().gifts;
    EXPECT_EQ(CollectAll(f).size(), set.size());
    // As with the coins of the level vault, this needs the first gift to be the set's one gift of
    // gems.
    EXPECT_EQ(f.saved().resource.totalGems, gems + set.front().giftAmount_Int);
    EXPECT_EQ(Vaults(f).nextRetentionVaultLevel, 30);
    EXPECT_EQ(Vaults(f).lastRetentionVaultLevel, 15);
    EXPECT_EQ(home.retentionVaultText->text, "Unlocks at level 30");
}

// Late collects count from the previous threshold, and past the authored sets
// (a save from a longer catalogue too) the last one is paid again.
TEST(HomeScreen, ALateCollectUnlocksAgainAtOnceAndTheLastSetRepeats) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(61);  // four thresholds behind
    HomeUIController& home = Home(f);
    const auto& sets = Gifts().retentionVaultDataSets;
    const int n = static_cast<int>(sets.size());
    // Valid indexes end at n - 1, so this one lies past the end of the list and would read outside
    // it if the opening did not clamp it.
    Vaults(f).retentionVaultReward_Int = n + 2;  // a save from a longer catalogue
    // A second return to the same level, so that the panel is refreshed with the changed index in
    // the save.
    BackAt(f, 61);
    // With 60 levels completed, each collect moves the threshold by 15: 15, 30, 45, 60, then 75.
    // The vault is therefore open again after the first three collects and locked after the
    // fourth.
    for (int opening = 0; opening < 4; ++opening) {
        // Stops the test here, since pressing a locked vault would bring up the explaining popup
        // instead of gifts.
        ASSERT_EQ(Vaults(f).retentionVaultCollect, VaultGiftAvailableType::Unlocked)
            << "opening " << opening;
        f.Press(home.rententionVaultButton);
        f.world.Step();
        EXPECT_EQ(CollectAll(f).size(), sets.back().gifts.size()) << "the last set again";
    }
    EXPECT_EQ(Vaults(f).nextRetentionVaultLevel, 75);
    EXPECT_EQ(Vaults(f).retentionVaultCollect, VaultGiftAvailableType::Locked);
    // The first opening turns n + 2 into n - 1 and then n; each later one turns n into n - 1 and
    // back into n, so the index never grows further.
    EXPECT_EQ(Vaults(f).retentionVaultReward_Int, n) << "clamped to n - 1 at each opening, then + 1";
}

TEST(HomeScreen, ARelaunchBetweenLevelsKeepsTheLevelVaultsFill) {
    // Declared outside the blocks so that the folder outlasts all three scenes. Each block is one
    // launch: its scene is gone at the closing brace, and the next can learn of it only through
    // what was saved here.
    Testing::TemporaryFolder data;
    {
        FlowScene f(FlowScene::From::GameScene);
        Testing::StartOn(f, data.path(), [] {});
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(1);
        BackAt(f, 4);
        EXPECT_NEAR(Fill(f), 0.6f, 1e-5f);
        // Written explicitly, with three levels completed, so that the second launch finds 3 / 5 =
        // 0.6 of the bar.
        Vellicor::GameDataManager::instance->SaveGameData();
    }
    {
        FlowScene f(FlowScene::From::GameScene);
        Testing::StartOn(f, data.path(), [] {});
        // Checked before BackAt writes the same number, so the 4 can only have come from the saved
        // data.
        EXPECT_EQ(f.saved().levelData.currentLevel, 4);
        BackAt(f, 4);
        EXPECT_NEAR(Fill(f), 0.6f, 1e-5f);
        // No explicit save follows in this block, so the third launch sees the unlock only if the
        // game wrote it by itself.
        BackAt(f, 6);
        EXPECT_EQ(Vaults(f).levelCompleteVaultCollect, VaultGiftAvailableType::Unlocked);
    }
    {
        FlowScene f(FlowScene::From::GameScene);
        Testing::StartOn(f, data.path(), [] {});
        EXPECT_EQ(Vaults(f).levelCompleteVaultCollect, VaultGiftAvailableType::Unlocked)
            << "the unlock was saved";
    }
    // The data folder's path is static state and would carry over into later tests. The checks
    // above are EXPECTs, so a failed one does not skip this line.
    Platform::DataFolder::ResetPath();
}

// A locked vault's button shows the popup in place of the home panel, which
// stops the world behind the menu; Continue brings both back after its wait.
TEST(HomeScreen, ALockedVaultExplainsItselfAndContinueBringsTheHomePanelBack) {
    struct Case {
        bool premium;
        const char* name;
        const char* description;
        const char* event;
    };
    // At level 3 two levels are completed, which leaves both vaults locked. Each case gets a scene
    // of its own, so nothing from the first popup reaches the second.
    for (const Case c : {Case{false, "LEVEL VAULT", "UNLOCKS AFTER COMPLETING BAR",
                              "Button_Pressed____Level_Vault"},
                         Case{true, "PREMIUM VAULT", "UNLOCKS AT LEVEL 15",
                              "Button_Pressed____Retention_Vault"}}) {
        FlowScene f;
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        HomeUIController& home = Home(f);
        f.Press(c.premium ? home.rententionVaultButton : home.levelCompleteVaultButton);
        f.world.Step(2);
        UIManager& ui = f.ui();
        ASSERT_TRUE(ui.VaultPopup->activeSelf()) << c.name;
        EXPECT_FALSE(ui.HomeStuff->activeSelf());
        EXPECT_EQ(f.gm->globalSpeedFactor, 0.0f) << "the world stands still";
        auto* popup = ui.VaultPopup->GetComponent<Vellicor::VaultPopupUI>();
        EXPECT_EQ(popup->vaultNameText->text, c.name);
        EXPECT_EQ(popup->vaultDescriptionImage->text, c.description);
        EXPECT_EQ(popup->vaultImage->sprite,
                  c.premium ? popup->retentionVaultSprite : popup->levelVaultSprite);
        // Compares the last event, so the press must not be followed by another event on this
        // channel within the two frames.
        EXPECT_EQ(f.analytics.Names("engine").back(), c.event);
        EXPECT_TRUE(ui.giftItems.empty());

        f.Press(popup->continuePopupButton);
        // The popup must still be there after 30 frames and gone after 55, so its closing wait has
        // to lie between about 0.5 and 0.9 s. A wait changed beyond that range needs these two
        // steps changed with it.
        f.world.Step(30);
        EXPECT_TRUE(ui.VaultPopup->activeSelf()) << "still playing out";
        f.world.Step(25);
        EXPECT_FALSE(ui.VaultPopup->activeSelf());
        EXPECT_TRUE(ui.HomeStuff->activeSelf());
        EXPECT_EQ(f.gm->globalSpeedFactor, 1.0f) << "the world runs again";
    }
}

TEST(HomeScreen, TheRemoveAdsButtonShowsFromLevelTwoUntilAdsAreRemoved) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(2);
    HomeUIController& home = Home(f);
    EXPECT_TRUE(home.removeAdsButton->gameObject()->activeSelf());
    // Sets the flag in the save without a purchase, then calls the panel's method by hand; the
    // purchase's own path has its test below.
    f.saved().isRemoveAds = true;
    home.HideRemoveAdButton();
    EXPECT_FALSE(home.removeAdsButton->gameObject()->activeSelf());
    // The return to the menu decides the buttons again, and level 3 alone would show this one, so
    // the flag in the save has to win.
    BackAt(f, 3);
    EXPECT_FALSE(home.removeAdsButton->gameObject()->activeSelf()) << "also after a return";
}

// Pressed and bought, remove-ads goes at once: the purchase calls the panel.
TEST(HomeScreen, BuyingRemoveAdsFromItsButtonHidesTheButton) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    HomeUIController& home = Home(f);
    ASSERT_TRUE(home.removeAdsButton->gameObject()->activeSelf());
    // The outcome is static state of the service and has to be set before the press that starts
    // the purchase.
    Platform::PurchasingService::SetScriptedOutcome(Platform::PurchasingService::Outcome::Success);
    f.Press(home.removeAdsButton);
    f.world.Step(6);
    EXPECT_TRUE(f.saved().isRemoveAds);
    EXPECT_FALSE(home.removeAdsButton->gameObject()->activeSelf());
    const auto events = f.analytics.Names("engine");
    // Searched for in the whole list rather than at its end, as the purchase may record events
    // after the press.
    EXPECT_NE(std::find(events.begin(), events.end(), "Button_Pressed____RemoveAds"), events.end());
}

// Slot 0's event at once, its store link a frame later (logged: the desktop
// has no store), the next slot's picture, and from the third on no button.
TEST(HomeScreen, TheCrossPromotionWalksItsThreeSlotsAndThenStaysOff) {
    Testing::LogRecorder log;
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    HomeUIController& home = Home(f);
    Platform::Image* picture = home.androidPromoAdButton->gameObject()->GetComponent<Platform::Image>();
    EXPECT_EQ(picture->sprite, home.androidPomoAdSprites[0]);
    // androidPromoAdSerial goes 0, 1, 2, 3 over the loop. The click is invoked directly on the
    // button, so that the state can be read before any frame has run.
    for (int slot = 0; slot < 3; ++slot) {
        home.androidPromoAdButton->onClick.Invoke();
        EXPECT_EQ(f.analytics.Names("engine").back(), HomeUIController::kPromoEvents[slot]);
        EXPECT_EQ(f.saved().androidPromoAdSerial, slot) << "moves on in the next frame";
        f.world.Step();
        EXPECT_EQ(f.saved().androidPromoAdSerial, slot + 1);
        const std::string id = slot == 0   ? home.firstPromoIdentifier
                               : slot == 1 ? home.secondPromoIdentifier
                                           : home.thirdPromoIdentifier;
        EXPECT_TRUE(log.Contains("OpenURL: market://details?id=" + id)) << log.AllText();
        // After the third click the serial is 3 and there is no further slot, so there is no next
        // picture to compare.
        if (slot < 2) {
            EXPECT_EQ(picture->sprite,
                      home.androidPomoAdSprites[static_cast<std::size_t>(slot + 1)]);
        }
    }
    EXPECT_FALSE(home.androidPromoAdButton->gameObject()->activeSelf());
    EXPECT_TRUE(Platform::Application::openedLinks().empty()) << "no store link is opened";
    // This call shows the menu's buttons again and must itself respect the finished serial, or the
    // button would come back without a slot to promote.
    home.ShowButtonsWithPlay();
    EXPECT_FALSE(home.androidPromoAdButton->gameObject()->activeSelf()) << "all three promoted";
}

// The game's first intro hides Play while the runner's opening plays (four
// seconds of it); the intros after it leave Play alone.
TEST(HomeScreen, TheFirstIntroHidesPlayUntilTheOpeningShowsItAndLaterOnesLeaveIt) {
    FlowScene f;
    f.IntoTheMenu(3);
    f.world.Step(2);
    Platform::GameObject* play = Home(f).startGameButton->gameObject();
    // The panel and the interface manager refer to the same button object, so what one hides is
    // hidden for the other.
    ASSERT_EQ(play, f.ui().playButton->gameObject());
    EXPECT_FALSE(play->activeSelf()) << "hidden as the opening starts";
    int frames = 0;
    // The limit of ten seconds keeps a Play button that never returns from hanging the test; the
    // frame count below then fails.
    while (!play->activeSelf() && frames < 600) {
        f.world.Step();
        ++frames;
    }
    // The two frames run before the count started are not in it; the tolerance of six frames
    // covers them.
    EXPECT_NEAR(frames, 4 * 60, 6) << "shown again four seconds into the opening";
    EXPECT_TRUE(f.PlayPressable());

    Vellicor::PlayerAnimationController::instance->TriggerDrama();  // the next intro
    // Five seconds, longer than the four-second opening, so a hide or a late show anywhere in the
    // second intro would be caught.
    for (int i = 0; i < 300; ++i) {
        f.world.Step();
        ASSERT_TRUE(play->activeSelf()) << "frame " << i << " of the second intro";
    }
}

// A runner model swapped out during its first intro (a character chosen at
// once) gives Play back rather than leave the menu without it.
TEST(HomeScreen, ARunnerModelGoneDuringTheFirstIntroGivesPlayBack) {
    FlowScene f;
    f.IntoTheMenu(3);
    // Half a second in, well inside the four-second opening, so Play is still hidden; the
    // assertion below makes sure of it.
    f.world.Step(30);
    Platform::GameObject* play = f.ui().playButton->gameObject();
    ASSERT_FALSE(play->activeSelf());
    auto* helper = f.scene.player->GetComponentInChildren<Vellicor::AnimationHelper>();
    ASSERT_NE(helper, nullptr);
    // Destroying just the helper component stands in for swapping the whole model. Play has to
    // come back through the helper's end, as the opening that would have shown it is cut off.
    Platform::Destroy(helper);
    f.world.Step();
    EXPECT_TRUE(play->activeSelf());
}

// The prize wheel's button turns and wears its badge while a free spin is due.
TEST(HomeScreen, TheWheelsButtonWearsItsBadgeWhileAFreeSpinIsDue) {
    FlowScene f;
    f.IntoTheMenu(3);
    HomeUIController& home = Home(f);
    // The order covers both changes, so the badge and the turning must be switched off as well as
    // on.
    for (const bool due : {true, false, true}) {
        Vellicor::DailySpinManager::instance->freeSpinAvailable = due;
        // Closing and reopening the panel makes it read the flag again, as on a player's return to
        // it.
        f.ui().HomeStuff->SetActive(false);
        f.ui().HomeStuff->SetActive(true);
        f.world.Step(2);
        // activeInHierarchy also needs the badge's parents to be active, so a badge switched on
        // under a hidden button would not pass.
        EXPECT_EQ(home.spin_Exclamation->activeInHierarchy(), due);
        EXPECT_EQ(home.spin_anim->GetBool("spin"), due);
    }
}

TEST(HomeScreen, TheTutorialsHomePanelShowsPlayAlone) {
    FlowScene f;
    f.IntoTheMenu(3);
    HomeUIController& home = Home(f);
    home.HideButtonsExceptPlay();
    // Play is left out of this list, because the runner's opening may still be hiding it at this
    // point; it is waited for afterwards.
    for (Platform::Button* button :
         {home.rententionVaultButton, home.levelCompleteVaultButton, home.leaderboardButton,
          home.dailySpinnerButton, home.characterPanelButton, home.removeAdsButton,
          home.androidPromoAdButton}) {
        EXPECT_FALSE(button->gameObject()->activeSelf()) << button->gameObject()->name();
    }
    EXPECT_TRUE(f.WaitForPlay()) << "Play, once the runner's opening has shown it";
}

// --- The exit question ------------------------------------------------------------------

TEST(ExitPopup, TheBackKeyInTheMenuAsksAndStayOrTheCrossCloseItAfterItsAnimation) {
    // Both buttons must take the same way out: the same event, the same closing animation and no
    // quit.
    for (const bool cross : {false, true}) {
        FlowScene f;
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        UIManager& ui = f.ui();
        f.PressBack();
        f.world.Step(2);
        ASSERT_TRUE(ui.ExitPanel->activeSelf());
        auto* exit = ui.ExitPanel->GetComponent<Vellicor::ExitPopUp>();
        EXPECT_EQ(exit->exitPopupAnim->currentState(), "Exit-panel-anim");
        f.world.Step(10);
        // About 12 frames into the opening animation. Had the second Back press restarted it, the
        // time would be back at about two frames and below this value.
        const float opened = exit->exitPopupAnim->stateTime();
        f.PressBack();
        f.world.Step(2);
        EXPECT_TRUE(ui.ExitPanel->activeSelf());
        EXPECT_GT(exit->exitPopupAnim->stateTime(), opened) << "not played again";

        f.Press(cross ? exit->crossButton : exit->stayButton);
        f.world.Step(2);
        EXPECT_EQ(f.analytics.Names("engine").back(), "Button_Pressed____ExitPanel_Stay_Game");
        EXPECT_EQ(exit->exitPopupAnim->currentState(), "Exit-panel-anim-rev");
        EXPECT_TRUE(ui.ExitPanel->activeSelf());
        // The panel has to outlast the first two frames of the reversed animation and be gone
        // within 52 in total, so the closing must take less than about 0.87 s.
        f.world.Step(50);
        EXPECT_FALSE(ui.ExitPanel->activeSelf());
        // Guards against a close that also ends the program. The flag is static, so this relies on
        // other tests clearing any quit they request.
        EXPECT_FALSE(Platform::Application::isQuitRequested());
    }
}

TEST(ExitPopup, QuitAsksTheProgramToEndWithTheSaveAsItStands) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(7);
    Vellicor::GameDataManager::instance->SaveGameData();
    f.PressBack();
    f.world.Step(3);
    auto* exit = f.ui().ExitPanel->GetComponent<Vellicor::ExitPopUp>();
    f.Press(exit->quitButton);
    f.world.Step();
    EXPECT_TRUE(Platform::Application::isQuitRequested());
    EXPECT_EQ(f.analytics.Names("engine").back(), "Button_Pressed____ExitPanel_Quit_Game");
    // Takes the request back, or the flag would still be set for tests that run later in the same
    // process.
    Platform::Application::ClearQuitRequest();
}
