// The second UI manager, carried by the game scene beside the live one: its
// remote-control help button on a TV, and its log line on a return to the menu
// that opens no achievement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/FlowScene.h"
#include "platform/core/GameObject.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "support/LogRecorder.h"
#include "support/RecordingAudioBackend.h"
#include "ui/shell/UIManager1.h"

using Testing::FlowScene;
using Vellicor::UIManager1;

namespace {

// The variant added to the scene with the live manager's templates; its start
// step makes its own panels in the same canvases.
UIManager1& CarryTheSecondManager(FlowScene& f) {
    Platform::GameObject* holder = f.world.CreateGameObject("UI Manager 1");
    holder->SetActive(false);
    auto* variant = holder->AddComponent<UIManager1>();
    variant->templates = f.ui().templates;
    holder->SetActive(true);
    f.world.Step(2);
    return *variant;
}

}  // namespace

TEST(SecondUIManager, OnATvItsHelpButtonShowsItsOwnRemotePanelWithAnEventAndAClick) {
    Testing::ScopedRecordingAudio audio;
    Platform::Device::SetModel("Amazon AFTMM");
    FlowScene f;
    f.IntoTheMenu();
    UIManager1& variant = CarryTheSecondManager(f);
    EXPECT_EQ(UIManager1::instance, &variant);
    EXPECT_EQ(Vellicor::UIManager::instance, &f.ui()) << "the live manager keeps its place";
    ASSERT_NE(variant.controllerInfoButton, nullptr);
    EXPECT_NE(variant.NavigationButtons, f.ui().NavigationButtons);
    EXPECT_TRUE(variant.controllerInfoButton->gameObject()->activeSelf());
    EXPECT_FALSE(f.ui().controllerInfoButton->gameObject()->activeSelf());

    audio->calls.clear();
    variant.controllerInfoButton->onClick.Invoke();
    EXPECT_TRUE(variant.TvRemote->activeSelf());
    EXPECT_FALSE(f.ui().TvRemote->activeSelf());
    const auto events = f.analytics.Names("engine");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Button_Pressed____Controller_Info"), 1);
    EXPECT_EQ(audio->Started().front(), "buttonClick");
    Platform::Device::Reset();
}

TEST(SecondUIManager, ElsewhereItsHelpButtonStaysHidden) {
    FlowScene f;
    f.IntoTheMenu();
    EXPECT_EQ(UIManager1::instance, nullptr) << "the game scene does not carry it";
    UIManager1& variant = CarryTheSecondManager(f);
    ASSERT_NE(variant.controllerInfoButton, nullptr);
    EXPECT_FALSE(variant.controllerInfoButton->gameObject()->activeSelf());
}

TEST(SecondUIManager, AReturnToTheMenuWithoutAnAchievementSaysSo) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    UIManager1& variant = CarryTheSecondManager(f);
    Testing::LogRecorder log;
    f.ui().BackToMainMenu();
    EXPECT_FALSE(log.Contains("No Achievement!")) << "the live manager keeps quiet";
    variant.BackToMainMenu();
    EXPECT_TRUE(log.Contains("No Achievement!"));
}
