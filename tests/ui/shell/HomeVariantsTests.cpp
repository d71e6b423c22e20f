// The two second home panels, each carried by a test panel in the real menu
// beside the live one: the older one without its cross-promotion, the TV one
// with its own remove-ads and remote-help rules, a remove-ads button that buys
// nothing and a character button that opens no panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/FlowScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Device.h"
#include "platform/services/Purchasing.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"
#include "support/RecordingAudioBackend.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/HomeUIController1.h"
#include "ui/shell/Old/HomeUIController.h"

using Platform::GameObject;
using Platform::UIFactory;
using Platform::UIPlace;
using Testing::FlowScene;
using Vellicor::HomeUIController1;

namespace {

// Callers vary only x, in steps of 0.12 from 0.1 to 0.82, so the seven buttons stand in a row
// without sharing a spot.
Platform::Button* AButton(GameObject& root, const char* name, float x) {
    return UIFactory::CreateButton(root, name, UIPlace::At({x, 0.3f}, {0, 0}, {140, 120}), name, 30,
                                   Platform::Color::white);
}

// A second home panel in the menu canvas with its buttons (and a
// cross-promotion button, which it is not to touch), switched on.
template <class Panel>
Panel& SecondHome(FlowScene& f) {
    GameObject* root =
        UIFactory::CreateRect(*f.ui().menuCanvas->gameObject(), "Second Home", UIPlace::Fill())
            ->gameObject();
    // The object stays off while the fields below are filled, so the panel is first switched on
    // with all its buttons and sprites in place.
    root->SetActive(false);
    auto* panel = root->AddComponent<Panel>();
    panel->rententionVaultButton = AButton(*root, "Premium", 0.1f);
    panel->levelCompleteVaultButton = AButton(*root, "Level", 0.22f);
    panel->leaderboardButton = AButton(*root, "Leaders", 0.34f);
    panel->dailySpinnerButton = AButton(*root, "Wheel", 0.46f);
    panel->characterPanelButton = AButton(*root, "Character", 0.58f);
    panel->removeAdsButton = AButton(*root, "No Ads", 0.7f);
    panel->androidPromoAdButton = AButton(*root, "Promo", 0.82f);
    panel->androidPomoAdSprites = {"promo-0", "promo-1", "promo-2"};
    root->SetActive(true);
    // One frame passes before the caller gets the panel, so the checks see it after its first step
    // and not in the middle of being switched on.
    f.world.Step();
    return *panel;
}

// Reads the button's own flag and ignores its parents, so a button under a hidden panel can still
// count as shown. The button must not be null.
bool Shown(const Platform::Button* button) {
    return button->gameObject()->activeSelf();
}

// Counts exact name matches over all the events logged so far, so an expected 1 also rules out a
// second sender.
int Count(FlowScene& f, const std::string& event) {
    const auto events = f.analytics.Names("engine");
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

}  // namespace

TEST(OlderHomePanel, HasNoCrossPromotionAndKeepsTheLivePanelsPlace) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    // Set to 1 and not 0, before the panel exists: reading the slot would leave 1 in
    // currentPromoSerial, and moving on to another promo would change the saved 1.
    f.saved().androidPromoAdSerial = 1;
    auto& old = SecondHome<Vellicor::Old::HomeUIController>(f);
    EXPECT_EQ(Vellicor::Old::HomeUIController::instance, &old);
    // Each panel class keeps its own static instance, so with both in the scene the live pointer
    // must still lead to the panel on HomeStuff.
    EXPECT_EQ(Vellicor::HomeUIController::instance,
              f.ui().HomeStuff->GetComponent<Vellicor::HomeUIController>());
    EXPECT_EQ(old.currentPromoSerial, 0) << "the saved slot is not read";

    f.Press(old.androidPromoAdButton);
    f.world.Step(3);
    for (const char* promo : Vellicor::HomeUIController::kPromoEvents)
        EXPECT_EQ(Count(f, promo), 0) << promo;
    EXPECT_EQ(f.saved().androidPromoAdSerial, 1) << "nor written";
    old.HideButtonsExceptPlay();
    EXPECT_TRUE(Shown(old.androidPromoAdButton)) << "not its button";
    EXPECT_FALSE(Shown(old.removeAdsButton));

    // Its six buttons act as the live ones: the wheel opens over the menu.
    old.ShowButtonsWithPlay();
    // The buttons were hidden a moment ago, so they are brought back before the wheel is pressed.
    // The press is on the second panel, yet it is the live HomeStuff that has to give way.
    f.Press(old.dailySpinnerButton);
    f.world.Step(2);
    EXPECT_EQ(Count(f, "Button_Pressed____Spinner"), 1);
    EXPECT_TRUE(f.ui().SpinnerPanel->activeSelf());
    EXPECT_FALSE(f.ui().HomeStuff->activeSelf());
}

// Remove-ads shows off a TV past the first level whether or not ads were
// removed; the remote-help button shows on a TV past the first level.
TEST(TvHomePanel, ShowsRemoveAdsAndTheRemoteHelpByDeviceAndLevel) {
    struct Case {
        bool tv;
        int level;
        bool adsRemoved;
        bool removeAds, remoteHelp;
    };
    // The first two rows differ only in adsRemoved and expect the same result. At level 3 the TV
    // swaps the two buttons, remote help for remove-ads, and at level 1 neither shows on either
    // device.
    for (const Case c : {Case{false, 3, false, true, false}, Case{false, 3, true, true, false},
                         Case{false, 1, false, false, false}, Case{true, 3, false, false, true},
                         Case{true, 1, false, false, false}}) {
        SCOPED_TRACE(std::string(c.tv ? "TV" : "phone") + " level " + std::to_string(c.level) +
                     (c.adsRemoved ? " ads removed" : ""));
        // The model is set before the scene is built, so everything created at the start already
        // sees a TV.
        if (c.tv)
            Platform::Device::SetModel("Amazon AFTMM");
        {
            FlowScene f;
            FlowScene::CharacterPanelSeen();
            f.IntoTheMenu(3);
            // The menu is entered at level 3 in each case; the case's own level and purchase are
            // written afterwards, but before the panel is made, so that it starts from them.
            f.saved().levelData.currentLevel = c.level;
            f.saved().isRemoveAds = c.adsRemoved;
            auto& tv = SecondHome<HomeUIController1>(f);
            EXPECT_EQ(HomeUIController1::instance, &tv);
            EXPECT_EQ(Shown(tv.removeAdsButton), c.removeAds);
            ASSERT_NE(f.ui().controllerInfoButton, nullptr);
            EXPECT_EQ(Shown(f.ui().controllerInfoButton), c.remoteHelp);
            // Hiding and showing again must go through the device and level rules: on a TV at
            // level 3 remove-ads has to stay hidden after both calls.
            tv.HideButtonsExceptPlay();
            tv.ShowButtonsWithPlay();
            EXPECT_EQ(Shown(tv.removeAdsButton), c.removeAds) << "shown again with Play";
            EXPECT_TRUE(Shown(tv.androidPromoAdButton)) << "not its button";
            tv.gameObject()->SetActive(false);
            EXPECT_FALSE(Shown(f.ui().controllerInfoButton)) << "hidden when the panel goes";
        }
        // The model outlives the scene, so it is reset after the inner block has destroyed the
        // scene and before the next case begins.
        Platform::Device::Reset();
    }
}

TEST(TvHomePanel, ItsRemoveAdsButtonBuysNothingAndItsCharacterButtonOpensNoPanel) {
    Testing::ScopedRecordingAudio audio;
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    auto& tv = SecondHome<HomeUIController1>(f);
    ASSERT_TRUE(Shown(tv.removeAdsButton));
    // The store is scripted to succeed, so a purchase started by the button would go through and
    // set isRemoveAds. The flag staying false then means that none was started.
    Platform::PurchasingService::SetScriptedOutcome(Platform::PurchasingService::Outcome::Success);
    // Cleared so that the first sound found below belongs to this press.
    audio->calls.clear();
    f.Press(tv.removeAdsButton);
    f.world.Step(6);
    EXPECT_EQ(Count(f, "Button_Pressed____RemoveAds"), 1);
    EXPECT_EQ(audio->Started().front(), "buttonClick");
    EXPECT_FALSE(f.saved().isRemoveAds) << "no purchase";
    EXPECT_TRUE(Shown(tv.removeAdsButton));

    f.Press(tv.characterPanelButton);
    f.world.Step(2);
    EXPECT_EQ(Count(f, "Button_Pressed____CharacterPanel"), 1);
    EXPECT_FALSE(f.ui().HomeStuff->activeSelf());
    EXPECT_FALSE(f.ui().NavigationButtons->activeSelf());
    EXPECT_FALSE(f.ui().CharacterPanel->activeSelf()) << "nothing in their place";
}
