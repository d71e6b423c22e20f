// The rate prompt over the real game scene: the launch-count rule as menu
// entries meet it, online and offline, the popup's answers and what each
// saves, the store link by device, and the back key while the popup shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/services/Device.h"
#include "platform/services/WebRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/SaveFile.h"
#include "services/RaterController.h"
#include "support/LogRecorder.h"
#include "ui/screens/RatePopupUI.h"

using Platform::WebRequest;
using Testing::FlowScene;
using Vellicor::GameDataManager;
using Vellicor::RatePopupUI;
using Vellicor::RaterController;

namespace {

// Reads the save file back from disk with the path and encryption settings of the live
// GameDataManager, so an expectation on it proves that a value was written, where `f.saved()`
// gives the save in play. It dereferences the instance, so call it only while a RateRig is alive.
Vellicor::Rater SavedOnDisk() {
    const GameDataManager& data = *GameDataManager::instance;
    return Vellicor::SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt).data.rater;
}

// Building the rig is already menu entry 1, which is why the loops in the tests start at entry 2.
struct RateRig {
    FlowScene f;
    RateRig() {
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);  // the first entry: the rule is armed
        f.world.Step(3);
    }
    // One more return to the menu, and the frames its probe takes.
    void Enter() {
        f.ui().BackToMainMenu();
        f.world.Step(3);
    }
    bool Shown() { return f.ui().RatePopup->activeSelf(); }
    RatePopupUI& popup() { return *f.ui().RatePopup->GetComponent<RatePopupUI>(); }
    // Presses one of the popup's buttons and steps through the closing, so that Shown and
    // SavedOnDisk can be read as soon as it returns.
    void Answer(Platform::Button* button) {
        f.Press(button);
        f.world.Step(2);
        f.world.Step(60);  // the closing
    }
};

}  // namespace

TEST(RateRule, TheSixthMenuEntryOpensThePopupAndLaterBringsItBackOnTheSixthAfter) {
    RateRig rig;
    EXPECT_TRUE(rig.f.saved().rater.firstTime);
    EXPECT_EQ(SavedOnDisk().rateCounter, 5);
    for (int entry = 2; entry <= 5; ++entry) {
        rig.Enter();
        EXPECT_FALSE(rig.Shown()) << "entry " << entry;
        // Each entry takes one off: entry 2 leaves 4 and entry 5 leaves 1. The entry that finds 1
        // is the one that opens the popup.
        EXPECT_EQ(SavedOnDisk().rateCounter, 6 - entry) << "entry " << entry;
    }
    rig.Enter();  // the sixth
    ASSERT_TRUE(rig.Shown());
    EXPECT_TRUE(RaterController::RateShowing());
    EXPECT_EQ(rig.popup().rateUsPopUpAnim->currentState(), "RatePopup-anim");
    EXPECT_FALSE(rig.popup().rateItNow->IsInteractable()) << "no star chosen yet";
    EXPECT_FALSE(rig.popup().okButton->gameObject()->activeSelf());

    rig.Answer(rig.popup().rateItLater);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(RaterController::RateShowing());
    // Later stores 6, not the 5 that stands after the first entry, so five entries count it down
    // to 1 and the sixth opens the popup.
    EXPECT_EQ(SavedOnDisk().rateCounter, 6);
    EXPECT_FALSE(SavedOnDisk().rated);
    for (int entry = 1; entry <= 5; ++entry) {
        rig.Enter();
        EXPECT_FALSE(rig.Shown()) << "entry " << entry << " after later";
    }
    rig.Enter();
    EXPECT_TRUE(rig.Shown());
    EXPECT_EQ(rig.popup().ratingValue, 0) << "each opening starts with no star";
}

TEST(RateRule, RatingNowSavesBeforeTheStoreOpensAndThePopupNeverComesBack) {
    // Made before the rig and so destroyed after it, the recorder catches log lines from the rig's
    // setting up to its end.
    Testing::LogRecorder log;
    RateRig rig;
    for (int entry = 2; entry <= 6; ++entry)
        rig.Enter();
    ASSERT_TRUE(rig.Shown());
    // One star is as good as five.
    rig.f.Press(rig.popup().starButtonScripts.at(0)->gameObject()->GetComponent<Platform::Button>());
    rig.f.world.Step(2);
    EXPECT_EQ(rig.popup().ratingValue, 1);
    EXPECT_TRUE(rig.popup().starButtonScripts.at(0)->star->activeSelf());
    EXPECT_FALSE(rig.popup().starButtonScripts.at(1)->star->activeSelf());
    // The button was locked while `ratingValue` was 0; a single star is enough to unlock it.
    ASSERT_TRUE(rig.popup().rateItNow->IsInteractable());
    rig.Answer(rig.popup().rateItNow);
    EXPECT_TRUE(SavedOnDisk().rated);
    EXPECT_TRUE(log.Contains("OpenURL: market://details?id=com.vellicor.runner"));
    EXPECT_FALSE(rig.Shown());
    const auto events = rig.f.analytics.Names("engine");
    EXPECT_NE(std::find(events.begin(), events.end(), "Button_Pressed____Rate_Now"), events.end());
    // Eight entries are more than the six after which Later brings the popup back, so a counter
    // that still led to it would show here.
    for (int entry = 0; entry < 8; ++entry) {
        rig.Enter();
        EXPECT_FALSE(rig.Shown());
    }
}

TEST(RateRule, ARatedPlayersCounterStillCountsDownAndIsSavedButNothingOpens) {
    RateRig rig;
    rig.f.saved().rater.rated = true;
    rig.f.saved().rater.rateCounter = 4;
    // From 4 the counter goes to 3, 2 and 1 and then stays at 1. It does not reach 0, and for a
    // rated player finding 1 opens nothing.
    for (int expected : {3, 2, 1, 1, 1}) {
        rig.Enter();
        EXPECT_FALSE(rig.Shown());
        EXPECT_EQ(SavedOnDisk().rateCounter, expected);
    }
}

TEST(RateRule, OfflineWhenDueOpensNothingAndStaysDueUntilOnline) {
    RateRig rig;
    for (int entry = 2; entry <= 5; ++entry)
        rig.Enter();
    WebRequest::SetMode(WebRequest::Mode::Offline);
    // The counter is at 1 by now, so the popup is due on both of these entries. Being offline
    // keeps it closed and leaves the 1 in place, so the next online entry opens it.
    rig.Enter();
    rig.Enter();
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(SavedOnDisk().rateCounter, 1);
    WebRequest::SetMode(WebRequest::Mode::Online);
    rig.Enter();
    EXPECT_TRUE(rig.Shown());
}

TEST(RateRule, TheBackKeyDoesNothingWhileThePopupShows) {
    RateRig rig;
    for (int entry = 2; entry <= 6; ++entry)
        rig.Enter();
    ASSERT_TRUE(rig.Shown());
    rig.f.PressBack();
    rig.f.world.Step(5);
    EXPECT_TRUE(rig.Shown());
    EXPECT_FALSE(rig.f.ui().ExitPanel->activeSelf());
}

TEST(RatePopup, TheThankYouStateSwapsTheAnswersForOkWhichRates) {
    RateRig rig;
    for (int entry = 2; entry <= 6; ++entry)
        rig.Enter();
    RatePopupUI& popup = rig.popup();
    // Called directly, with no star chosen, so the press on OK below shows that OK rates without
    // one.
    popup.ThankUserForRating();
    rig.f.world.Step(60);
    EXPECT_FALSE(popup.rateItNow->gameObject()->activeSelf());
    EXPECT_FALSE(popup.rateItLater->gameObject()->activeSelf());
    EXPECT_TRUE(popup.okButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup.thankYouText->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(popup.okButton->transform()->localScale().x, 1.0f);
    rig.Answer(popup.okButton);
    EXPECT_TRUE(SavedOnDisk().rated);
    EXPECT_FALSE(rig.Shown());
}

TEST(RateLink, TheMakersDevicesGetTheirStoreAndOthersTheOther) {
    // The model is global to the test program, so it is kept and put back for the tests that
    // follow.
    const std::string before = Platform::Device::model();
    Platform::Device::SetModel("Amazon AFTMM");
    EXPECT_EQ(RaterController::getRateURL(), "amzn://apps/android?p=com.vellicor.runner");
    // The match minds the case: the maker's name in small letters gets the ordinary store link.
    Platform::Device::SetModel("amazon lowercase");
    EXPECT_EQ(RaterController::getRateURL(), "market://details?id=com.vellicor.runner");
    Platform::Device::SetModel("Pixel 7");
    EXPECT_EQ(RaterController::getRateURL(), "market://details?id=com.vellicor.runner");
    Platform::Device::SetModel(before);
}
