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
#include "services/AdController.h"
#include "ui/screens/GameOverUIWaitTimer1.h"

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

}  // namespace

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
