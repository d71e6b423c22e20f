// The second versions of screens that the game keeps beside the live ones and
// never starts: each carried by a test scene of its own, over the real game
// scene's managers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/FlowScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/AdMediationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "progress/MissionManager.h"
#include "services/AdController.h"
#include "services/PurchaseManager.h"
#include "support/LogRecorder.h"
#include "platform/core/World.h"
#include "platform/services/Purchasing.h"
#include "scenes/PanelTemplates.h"
#include "support/RecordingAudioBackend.h"
#include "ui/screens/CoinGemsPopupUI.h"
#include "ui/screens/CoinGemsPopupUI1.h"
#include "ui/screens/GameOverUIWaitTimer1.h"
#include "ui/screens/PanelControls.h"
#include "ui/screens/MissionsItemUI.h"
#include "ui/screens/Old/MissionsItemUI.h"

using Platform::GameObject;
using Platform::UIFactory;
using Platform::UIPlace;
using Testing::FlowScene;
using Vellicor::GameOverUIWaitTimer1;

namespace {

// A continue panel of the second kind, laid out with the live one's parts.
GameOverUIWaitTimer1& SecondContinuePanel(FlowScene& f) {
    GameObject& canvas = *f.ui().inGameCanvas->gameObject();
    GameObject* root = UIFactory::CreateRect(canvas, "Second Continue Panel", UIPlace::Fill())
                           ->gameObject();
    root->SetActive(false);
    auto* panel = root->AddComponent<GameOverUIWaitTimer1>();
    panel->timerText = UIFactory::CreateText(*root, "Timer", UIPlace::Fill(), "", 40);
    panel->gemCount = UIFactory::CreateText(*root, "Gems", UIPlace::Fill(), "", 40);
    panel->gemCostCountText = UIFactory::CreateText(*root, "Cost", UIPlace::Fill(), "", 40);
    panel->continueWithAdButton = UIFactory::CreateButton(
        *root, "Continue With Ad", UIPlace::At({0.3f, 0.5f}, {0, 0}, {300, 120}), "AD", 40, Platform::Color::white);
    panel->continueWithGemButton = UIFactory::CreateButton(
        *root, "Continue With Gems", UIPlace::At({0.7f, 0.5f}, {0, 0}, {300, 120}), "GEMS", 40, Platform::Color::white);
    f.session().adLimitCount = 3;
    f.session().gemLimitCount = 6;
    return *panel;
}

// An animated missions panel of kind `Panel` with four rows and their
// progress labels, switched on as at a level's end.
template <class Panel>
Panel& AnimatedMissions(FlowScene& f) {
    GameObject* root = UIFactory::CreateRect(*f.ui().inGameCanvas->gameObject(), "Missions",
                                             UIPlace::Fill())
                           ->gameObject();
    root->SetActive(false);
    auto* panel = root->AddComponent<Panel>();
    panel->animate = true;
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Row " + std::to_string(i + 1);
        panel->missionSets.push_back(UIFactory::CreateRect(*root, row, UIPlace::Fill())->gameObject());
        panel->progressStatus_Text.push_back(
            UIFactory::CreateText(*panel->missionSets.back(), "Progress", UIPlace::Fill(), "", 30));
    }
    f.saved().uiTutorial.missionAfterFirstLevel = true;
    root->SetActive(true);
    return *panel;
}

}  // namespace

// The older missions panel says in the log when its rows begin to move to the
// values now, after the opening's wait; the live one moves them in silence.
TEST(OlderMissionsPanel, SaysWhenItsRowsBeginToMoveToNow) {
    constexpr const char* kLine = "Updating current mission values";
    {
        FlowScene f;
        f.IntoTheMenu();
        Testing::LogRecorder log;
        auto& old = AnimatedMissions<Vellicor::Old::MissionsItemUI>(f);
        f.world.Step(85);  // 1.42 s
        EXPECT_FALSE(log.Contains(kLine));
        f.world.Step(10);
        EXPECT_TRUE(log.Contains(kLine));
        const int goal = Vellicor::MissionManager::instance->GetCurrentMissionGoalInt(0);
        EXPECT_EQ(old.progressStatus_Text[0]->text.substr(old.progressStatus_Text[0]->text.find('/')),
                  "/ " + std::to_string(goal))
            << "the rows of the live panel's rule";
    }
    FlowScene f;
    f.IntoTheMenu();
    Testing::LogRecorder log;
    AnimatedMissions<Vellicor::MissionsItemUI>(f);
    f.world.Step(120);
    EXPECT_FALSE(log.Contains(kLine));
}

TEST(SecondContinuePanel, ItsVideoButtonHoldsTheCountdownForGoodAndAsksForNoVideo) {
    FlowScene f;
    GameOverUIWaitTimer1& panel = SecondContinuePanel(f);
    panel.gameObject()->SetActive(true);
    f.world.Step(30);
    EXPECT_EQ(panel.countDownState, GameOverUIWaitTimer1::CountDown::Started);
    f.Press(panel.continueWithAdButton);
    f.world.Step(2);
    EXPECT_EQ(panel.countDownState, GameOverUIWaitTimer1::CountDown::Paused);
    const auto events = f.analytics.Names("engine");
    EXPECT_NE(std::find(events.begin(), events.end(),
                        "Button_Pressed____Game_End_ContinueWith_Ad_1"),
              events.end());
    EXPECT_FALSE(Platform::AdMediationService::rewardedVideoStarted());
    const float held = panel.timer;
    f.world.Step(600);
    EXPECT_EQ(panel.timer, held) << "nothing starts it again";
    EXPECT_TRUE(panel.gameObject()->activeSelf());
    EXPECT_EQ(f.session().adUseCount, 0);

    EXPECT_TRUE(panel.continueWithGemButton->IsInteractable()) << "the gems still offered";
}

TEST(SecondContinuePanel, TheContinueVideosAnswerStaysWithTheLivePanel) {
    FlowScene f;
    // The live panel takes the answer when it first wakes.
    f.ui().gameOverUIWaitTimer->gameObject()->SetActive(true);
    f.ui().gameOverUIWaitTimer->gameObject()->SetActive(false);
    ASSERT_TRUE(::AdController::HasRewardHandler(Vellicor::AdRewards::ContinueRun));
    GameOverUIWaitTimer1& panel = SecondContinuePanel(f);
    panel.gameObject()->SetActive(true);
    f.world.Step();
    Platform::Destroy(panel.gameObject());
    f.world.Step();
    EXPECT_TRUE(::AdController::HasRewardHandler(Vellicor::AdRewards::ContinueRun));
}

// The second coin and gem popup, opened for a mission's coin skip: the coin
// packs with their prices, a pack button that says it was pressed and buys
// nothing, and a close that only hides it.
TEST(SecondCoinGemPopup, ItsPackButtonsSendTheirEventsAndBuyNothing) {
    Testing::ScopedRecordingAudio audio;
    FlowScene f;
    f.world.Step(3);  // the store has started
    Platform::PurchasingService::SetScriptedOutcome(Platform::PurchasingService::Outcome::Success);
    f.ui().uIPopupState = Vellicor::UIPopupState::MissionPopupCoin;
    GameObject* root =
        Platform::Instantiate(Vellicor::Scenes::CoinGemPopup1Template(), f.ui().inGameCanvas, false);
    root->SetActive(true);
    f.world.Step();
    auto& popup = *root->GetComponent<Vellicor::CoinGemsPopupUI1>();
    EXPECT_EQ(Vellicor::CoinGemsPopupUI1::instance, &popup);
    EXPECT_NE(Vellicor::CoinGemsPopupUI::instance, &popup) << "the live popup keeps its place";
    EXPECT_TRUE(popup.coinPack->activeSelf());
    EXPECT_FALSE(popup.gemPack->activeSelf());
    EXPECT_EQ(Vellicor::ButtonText(popup.coinPackButton[0])->text,
              Vellicor::PurchaseManager::instance->GetLocalizedPrice("coin_pack_001"));

    audio->calls.clear();
    f.Press(popup.coinPackButton[0]);
    f.world.Step(6);
    const auto events = f.analytics.Names("engine");
    EXPECT_NE(std::find(events.begin(), events.end(), "Button_Pressed____Shop_PopUp_Coin_0"),
              events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "Button_Pressed____Shop_PopUp_Coin_0_Success"),
              events.end());
    ASSERT_FALSE(audio->Started().empty());
    EXPECT_EQ(audio->Started().front(), "buttonClick");
    EXPECT_TRUE(f.ui().giftItems.empty()) << "no purchase, no gift";

    f.Press(popup.closeButton);
    f.world.Step(2);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(f.ui().GameEndPanelHeader->activeSelf());
}
