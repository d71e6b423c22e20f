// The gift popup queue over the real game scene: one gift shown at a time in
// arrival order, Collect pressed as a player presses it crediting and saving
// once, the double by video, the screen contexts, and gifts that outlive the
// program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/core/Transform.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/Encryption.h"
#include "progress/SaveCipherSettings.h"
#include "progress/SaveFile.h"
#include "scenes/RunningOnTrack.h"
#include "support/LedgerCheck.h"
#include "support/LogRecorder.h"
#include "support/RecordingAudioBackend.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/Icons.h"

using Testing::FlowScene;
using Vellicor::Currency;
using Vellicor::PopupGiftUIController;
using Vellicor::RewardType;
using Vellicor::UIManager;
using Vellicor::UIPopupState;
using S = Vellicor::GameStateName;

namespace {

// The record as the save file holds it now.
Vellicor::GameData SavedFile(const std::filesystem::path& folder) {
    // Decrypts with the default settings' password, which has to be the one the scene saves with.
    // The file is read anew on each call, so a check against it proves that a save took place and
    // not just a change in memory.
    const Encryption cipher(Vellicor::SaveCipherSettings::Defaults().password);
    return Vellicor::SaveFile::Load(folder / "vellicor-game-data.encrypted", cipher, true).data;
}

// Needs a queued gift, since front() of an empty queue is undefined. The result changes once the
// head has closed, so a test that follows one popup through its close keeps the reference.
PopupGiftUIController& Head(FlowScene& f) {
    return *f.ui().giftItems.front();
}

// Collect pressed on the head popup, and the second the popup takes to go.
void CollectHead(FlowScene& f) {
    f.Press(Head(f).collectButton);
    f.world.Step(2);
}
void WaitForTheClose(FlowScene& f) {
    // One second at 60 frames a second, and two frames to spare for the next gift to come up.
    f.world.Step(62);
}

}  // namespace

// Queues three gifts of different currencies at once, then collects them one by one, comparing
// purse, save file and queue after each press.
TEST(GiftQueue, ThreeGiftsShowOneAtATimeAndEachCollectCreditsItsCurrencyOnceAndSaves) {
    // Declared before the scene, so it is in place while the scene starts and is removed only
    // after the scene has gone.
    Testing::ScopedRecordingAudio audio;
    FlowScene f;
    f.IntoTheMenu();
    UIManager& ui = f.ui();
    Vellicor::Resource& purse = f.saved().resource;
    // A copy of the amounts, while purse is a reference that follows the live record; the credits
    // are measured as the difference between the two.
    const Vellicor::Resource before = purse;
    audio->calls.clear();
    ui.DemoGift(RewardType::CoinPack, "Collect 500 Coins!", 500, false);
    ui.DemoGift(RewardType::GemPack, "Collect 25 Gems!", 25, false);
    ui.DemoGift(RewardType::HoverBoardPack, "Collect 3 Hoverboards!", 3, false);
    // Taken before a frame has run, so the sounds must have been started by the queueing itself.
    const std::vector<std::string> sounds = audio->Started();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "rewardCollection"), 3)
        << "the reward sound also for the waiting ones";
    f.world.Step();
    ASSERT_EQ(ui.giftItems.size(), 3u);
    EXPECT_TRUE(ui.hasPopedUpGift);
    EXPECT_EQ(SavedFile(f.folder.path()).pendingGifts.size(), 3u) << "each saved as it comes";

    // Pointers to members let one loop check the three fields, both the one just credited and
    // those that must not change.
    const std::vector<std::pair<int Vellicor::Resource::*, int>> credits{
        {&Vellicor::Resource::totalCoins, 500},
        {&Vellicor::Resource::totalGems, 25},
        {&Vellicor::Resource::totalHoverboards, 3}};
    const char* texts[] = {"Collect 500 Coins!", "Collect 25 Gems!", "Collect 3 Hoverboards!"};
    const char* icons[] = {Vellicor::Icons::kCoin, Vellicor::Icons::kGem,
                           Vellicor::Icons::kHoverboard};
    for (std::size_t i = 0; i < credits.size(); ++i) {
        // The head leaves the queue only when its close is over, so this holds because each round
        // ends with WaitForTheClose: 3, 2, then 1.
        ASSERT_EQ(ui.giftItems.size(), credits.size() - i);
        for (std::size_t k = 0; k < ui.giftItems.size(); ++k) {
            EXPECT_EQ(ui.giftItems[k]->gameObject()->activeSelf(), k == 0) << "only the head shows";
            EXPECT_EQ(ui.giftItems[k]->transform()->parent(), ui.menuCanvas);
        }
        EXPECT_EQ(Head(f).giftText->text, texts[i]);
        EXPECT_EQ(Head(f).giftImage->sprite, icons[i]);
        EXPECT_FALSE(Head(f).collect2XButton->gameObject()->activeSelf()) << "no double offered";
        CollectHead(f);
        for (std::size_t k = 0; k < credits.size(); ++k) {
            const auto& [field, amount] = credits[k];
            // Fields up to i have their amount and later ones nothing. After the second gift (i =
            // 1) coins are up by 500, gems by 25 and hoverboards by 0.
            EXPECT_EQ(purse.*field, before.*field + (k <= i ? amount : 0)) << i << " " << k;
            EXPECT_EQ(SavedFile(f.folder.path()).resource.*field, purse.*field) << "saved at once";
        }
        // The gift leaves the saved list on Collect, while its popup is still closing. If the two
        // were not saved together, a program ended during the close would credit the gift again at
        // its next start.
        EXPECT_EQ(SavedFile(f.folder.path()).pendingGifts.size(), credits.size() - i - 1);
        EXPECT_TRUE(ui.hasPopedUpGift);
        WaitForTheClose(f);
        if (i + 1 < credits.size()) {
            EXPECT_TRUE(ui.hasPopedUpGift) << "gifts still wait: the back key stays off";
            // The next popup plays its entry only when its turn comes, not while it waits hidden.
            EXPECT_EQ(Head(f).giftPopUpAnim->currentState(), "GiftPopup-anim");
        }
    }
    EXPECT_TRUE(ui.giftItems.empty());
    EXPECT_FALSE(ui.hasPopedUpGift);
    EXPECT_EQ(Platform::GameObject::Find("Gift Popup"), nullptr) << "each popup goes";
}

TEST(GiftQueue, TheHeaderShowsTheCollectedAmountAtOnce) {
    FlowScene f;
    // 1,000 and the gift's 500 make 1,500, which the header shortens to 1.50K.
    Testing::SetAmount(Currency::Coins, 1'000);
    f.IntoTheMenu();
    f.world.Step();
    f.ui().DemoGift(RewardType::CoinPack, "Collect 500 Coins!", 500, false);
    f.world.Step();
    CollectHead(f);
    // Read without waiting for the close, so the label must be refreshed by the credit and not by
    // the popup's going.
    EXPECT_EQ(Vellicor::HomeHeaderUIController::instance->totalCoinCountText->text, "1.50K");
}

// The first press makes both buttons dead: a second during the close would
// credit and save again.
TEST(GiftQueue, ASecondPressOfCollectCreditsNothing) {
    FlowScene f;
    f.IntoTheMenu();
    const int coins = f.saved().resource.totalCoins;
    f.ui().DemoGift(RewardType::CoinPack, "Collect 500 Coins!", 500, true);
    f.world.Step();
    // The reference stays good for the whole test: the few frames stepped here are far fewer than
    // the second the popup takes to close.
    PopupGiftUIController& gift = Head(f);
    CollectHead(f);
    EXPECT_FALSE(gift.collectButton->IsInteractable());
    EXPECT_FALSE(gift.collect2XButton->IsInteractable());
    // Three ways in are tried: a press through the input, the button's own Click, and the action
    // called directly. The last doesn't pass the button, so the action needs a guard of its own
    // besides the dead buttons.
    f.Press(gift.collectButton);
    f.world.Step(2);
    EXPECT_FALSE(gift.collectButton->Click());
    gift.CollectButtonAction();  // even by code
    EXPECT_EQ(f.saved().resource.totalCoins, coins + 500);
}

TEST(GiftQueue, ACardPackCreditsNothingAndStillSavesAndCloses) {
    FlowScene f;
    f.IntoTheMenu();
    const Vellicor::Resource before = f.saved().resource;
    f.ui().DemoGift(RewardType::CardPack, "Collect 1 Card!", 1, false);
    f.world.Step();
    CollectHead(f);
    const Vellicor::Resource& after = f.saved().resource;
    EXPECT_EQ(after.totalCoins, before.totalCoins);
    EXPECT_EQ(after.totalGems, before.totalGems);
    EXPECT_EQ(after.totalCards, before.totalCards);
    // Although nothing was credited, the gift must leave the file, or it would come back at each
    // start.
    EXPECT_TRUE(SavedFile(f.folder.path()).pendingGifts.empty());
    WaitForTheClose(f);
    EXPECT_TRUE(f.ui().giftItems.empty());
}

// A reward type the icon asset lacks shows the placeholder, and the queue
// goes on behind it.
TEST(GiftQueue, ATypeWithoutAnIconShowsThePlaceholderAndSaysSo) {
    FlowScene f;
    f.IntoTheMenu();
    // Installed after the menu is reached, so the count below covers just the two gifts. The coin
    // gift has its icon, which leaves one error for the Unset type.
    Testing::LogRecorder log;
    f.ui().DemoGift(RewardType::Unset, "Collect it!", 1, false);
    f.ui().DemoGift(RewardType::CoinPack, "Collect 5 Coins!", 5, false);
    f.world.Step();
    EXPECT_EQ(Head(f).giftImage->sprite, Vellicor::Icons::kPlaceholder);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1) << log.AllText();
    CollectHead(f);
    WaitForTheClose(f);
    // One gift left means the faulty one went and the coin gift moved up to be the head.
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    EXPECT_TRUE(Head(f).gameObject()->activeSelf());
}

TEST(GiftQueue, TheDoubleForAVideoDoublesWhatCollectCredits) {
    FlowScene f;
    f.IntoTheMenu();
    f.world.Step(3);  // the ad policy has a video ready
    // Read before the gift is queued, so that the checks after the video and after Collect share
    // one base.
    const int gems = f.saved().resource.totalGems;
    f.ui().DemoGift(RewardType::GemPack, "Collect 25 Gems!", 25, true);
    f.world.Step();
    PopupGiftUIController& gift = Head(f);
    // The double can be pressed only while a video is ready, which is why frames were stepped
    // before the gift was queued.
    ASSERT_TRUE(gift.collect2XButton->IsInteractable());
    f.Press(gift.collect2XButton);
    f.world.Step(4);  // the connection check, then the video starts
    ASSERT_TRUE(Platform::AdMediationService::rewardedVideoShowing());
    // Bounded at 600 frames, 10 s, so a video that never closes cannot hang the test.
    for (int i = 0; i < 600 && Platform::AdMediationService::rewardedVideoShowing(); ++i)
        f.world.Step();  // it plays for its length and closes itself
    f.world.Step(2);
    // The text is rebuilt from the doubled amount and the type's name: 25 twice is 50, then
    // GemPack.
    EXPECT_EQ(gift.giftText->text, "50 GemPack!");
    EXPECT_FALSE(gift.collect2XButton->gameObject()->activeSelf());
    EXPECT_EQ(f.saved().resource.totalGems, gems) << "nothing credited by the video itself";
    ASSERT_TRUE(gift.collectButton->IsInteractable());
    CollectHead(f);
    // The video only changes the amount the gift holds; this one Collect credits all 50, not 25
    // and then 50.
    EXPECT_EQ(f.saved().resource.totalGems, gems + 50);
}

TEST(GiftQueue, OnATvTheDoubleIsNeverOffered) {
    // Set before the scene is built, so start-up already sees a TV. The inner block ends the scene
    // before the model is reset.
    Platform::Device::SetModel("Amazon AFTMM");
    {
        FlowScene f;
        f.IntoTheMenu();
        // Queued with the double asked for, so it is the device alone that hides the button.
        f.ui().DemoGift(RewardType::GemPack, "Collect 25 Gems!", 25, true);
        f.world.Step();
        EXPECT_FALSE(Head(f).collect2XButton->gameObject()->activeSelf());
    }
    Platform::Device::Reset();
}

namespace {

// One row of the table: the context set before the gift is queued, and what must be seen at
// queueing and after the close.
struct ContextCase {
    const char* name;
    UIPopupState context;
    bool onMenuCanvas;
    UIPopupState after;  // one second after Collect
    bool homeShown;      // afterwards, with the daily panel open before
};

// Adds nothing to the fixture; it only gives the parameterised test its type.
class GiftContext : public ::testing::TestWithParam<ContextCase> {};

}  // namespace

// The context at queueing picks the canvas; the context a second after Collect
// says what follows.
TEST_P(GiftContext, PicksTheCanvasAndWhatFollowsCollect) {
    const ContextCase& c = GetParam();
    FlowScene f;
    f.IntoTheMenu();
    UIManager& ui = f.ui();
    // Opens the daily panel in place of the home screen, so that a return home after Collect can
    // be told from a home that was there all along.
    ui.DailyChallengesButtonPressed(false);
    // Set after the panel is opened and before the gift is queued, so the gift sees the context of
    // the case.
    ui.uIPopupState = c.context;
    ui.DemoGift(RewardType::CoinPack, "Collect 5 Coins!", 5, false);
    f.world.Step();
    EXPECT_EQ(Head(f).transform()->parent(), c.onMenuCanvas ? ui.menuCanvas : ui.inGameCanvas);
    if (!c.onMenuCanvas)
        ui.ChangeUIOnRun();  // so that its Collect can be pressed
    CollectHead(f);
    // What follows is decided when the close is over, so the checks below would come too early
    // straight after the press.
    WaitForTheClose(f);
    EXPECT_EQ(ui.uIPopupState, c.after);
    EXPECT_EQ(ui.HomeStuff->activeSelf(), c.homeShown);
    // Home and the daily panel exclude each other here, so one flag in the table is enough to
    // check both.
    EXPECT_EQ(ui.DailyChallengesPanel->activeSelf(), !c.homeShown);
}

// The daily reward and the achievement both reset the context and go home. The spinner resets the
// context but leaves the open panel as it is, and the others change neither. The names become part
// of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Contexts, GiftContext,
    ::testing::Values(ContextCase{"MainMenuDailyReward", UIPopupState::MainMenuDailyReward, true,
                                  UIPopupState::MainMenuPopup, true},
                      ContextCase{"MainMenuAchievement", UIPopupState::MainMenuAchievement, true,
                                  UIPopupState::MainMenuPopup, true},
                      ContextCase{"MainMenuSpinner", UIPopupState::MainMenuSpinner, true,
                                  UIPopupState::MainMenuPopup, false},
                      ContextCase{"MainMenuPopup", UIPopupState::MainMenuPopup, true,
                                  UIPopupState::MainMenuPopup, false},
                      ContextCase{"GameEndPanelPopup", UIPopupState::GameEndPanelPopup, false,
                                  UIPopupState::GameEndPanelPopup, false},
                      ContextCase{"DoubleCoin", UIPopupState::DoubleCoin, false,
                                  UIPopupState::DoubleCoin, false},
                      // Outside the known contexts the menu's canvas shows it, rather than none.
                      ContextCase{"Unset", UIPopupState::Unset, true, UIPopupState::Unset, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing the game with a gift open keeps it: the next start shows it again,
// without its granter, and one Collect credits it once.
TEST(GiftQueue, AGiftLeftOpenWhenTheProgramEndsShowsAtTheNextStartAndIsCreditedOnce) {
    // Declared outside the blocks, so the save file outlives each scene and the next start finds
    // what the last one wrote.
    Testing::TemporaryFolder data;
    int coins = 0;
    {
        FlowScene f(FlowScene::From::GameScene);
        Testing::StartOn(f, data.path(), [] {});
        f.IntoTheMenu();
        // Kept across the blocks: the second start compares with the coins from before the first
        // Collect.
        coins = f.saved().resource.totalCoins;
        f.ui().DemoGift(RewardType::CoinPack, "Collect 500 Coins!", 500, true);
        f.ui().DemoGift(RewardType::GemPack, "Collect 25 Gems!", 25, false);
        f.world.Step();
        CollectHead(f);  // the first is taken; the program ends with the second open
    }
    {
        FlowScene f(FlowScene::From::GameScene);
        Testing::StartOn(f, data.path(), [] {});
        // Checked before the menu is entered, so the queue must have been filled from the file at
        // the start. Only the gem gift is left, although the coin popup was still closing when the
        // first scene ended.
        ASSERT_EQ(f.ui().giftItems.size(), 1u);
        EXPECT_TRUE(f.ui().hasPopedUpGift);
        EXPECT_EQ(f.saved().resource.totalCoins, coins + 500) << "credited in the first run only";
        const int gems = f.saved().resource.totalGems;
        f.IntoTheMenu();
        f.world.Step();
        PopupGiftUIController& gift = Head(f);
        EXPECT_EQ(gift.giftText->text, "Collect 25 Gems!");
        EXPECT_TRUE(gift.gameObject()->activeSelf());
        // The canvas is chosen anew for a restored gift, and in the menu that has to be the
        // menu's.
        EXPECT_EQ(gift.transform()->parent(), f.ui().menuCanvas);
        CollectHead(f);
        EXPECT_EQ(f.saved().resource.totalGems, gems + 25);
        // Lets the queue empty fully before the scene ends, so the third start tests a finished
        // gift.
        WaitForTheClose(f);
    }
    {
        FlowScene f(FlowScene::From::GameScene);
        Testing::StartOn(f, data.path(), [] {});
        EXPECT_TRUE(f.ui().giftItems.empty()) << "collected: gone for good";
        EXPECT_FALSE(f.ui().hasPopedUpGift);
    }
    // The data path is static, so it is reset before the temporary folder goes out of scope.
    Platform::DataFolder::ResetPath();
}

// While a gift waits, the back key in the menu neither reaches a screen nor
// opens the exit question.
TEST(GiftQueue, TheBackKeyWaitsForTheLastGift) {
    FlowScene f;
    f.IntoTheMenu();
    f.ui().DemoGift(RewardType::CoinPack, "Collect 5 Coins!", 5, false);
    f.ui().DemoGift(RewardType::CoinPack, "Collect 6 Coins!", 6, false);
    f.world.Step();
    CollectHead(f);
    WaitForTheClose(f);
    // Pressed after the first popup has gone and the second has come up, the moment when the key
    // would work again if the first close alone released it.
    f.PressBack();
    f.world.Step(2);
    EXPECT_FALSE(f.ui().ExitPanel->activeSelf()) << "one gift still waits";
    CollectHead(f);
    WaitForTheClose(f);
    f.PressBack();
    f.world.Step(2);
    // The same press now opens the question, which shows that the earlier one was held back by the
    // gift and not lost for some other reason.
    EXPECT_TRUE(f.ui().ExitPanel->activeSelf());
}
