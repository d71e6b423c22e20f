// The splash's consent notice over the real scene, pressed through the input
// facade as a player presses it: asked on every start until accepted, never
// again once accepted; its policy link; and the splash's two other loaders.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "devtools/ScreenReadout.h"
#include "flow/FlowScene.h"
#include "platform/app/Application.h"
#include "platform/services/Device.h"
#include "platform/storage/File.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "ui/shell/PrivacyPolicy.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/SplashController.h"

using Platform::PlayerPrefs;
using Testing::FlowScene;
using Vellicor::SplashController;

namespace {

constexpr const char* kGame = Vellicor::Scenes::kGameSceneName;
constexpr const char* kKey = SplashController::kConsentKey;

SplashController& Splash(FlowScene& f) {
    return *f.world.FindObjectOfType<SplashController>();
}

bool NoticeShown(FlowScene& f) {
    return DevTools::ScreenReadout(f.world).Shows("Consent Notice");
}

// Presses the button through the input facade, as a player's click: the
// next frame carries it.
void PressOnScreen(FlowScene& f, const char* name) {
    Platform::Button* button = DevTools::ScreenReadout(f.world).Pressable(name);
    ASSERT_NE(button, nullptr) << name << " cannot be pressed";
    f.Press(button);
    f.world.Step();
}

std::optional<std::string> PreferencesFile(FlowScene& f) {
    return Platform::File::ReadAll(f.folder / PlayerPrefs::kFileName);
}

}  // namespace

TEST(Consent, AFirstLaunchShowsTheNoticeAndLoadsNothingUntilAcceptIsPressed) {
    FlowScene f(FlowScene::From::FirstLaunch);
    f.world.Step();
    EXPECT_TRUE(NoticeShown(f));
    EXPECT_EQ(PreferencesFile(f), R"({"has_consent":0})") << "not accepted, and kept so";
    f.world.Step(600);
    EXPECT_TRUE(NoticeShown(f));
    EXPECT_FALSE(f.scenes().IsLoaded(kGame));
    EXPECT_EQ(Splash(f).loadingBar->fillAmount(), 0.0f);
    EXPECT_TRUE(f.analytics.Names("engine").empty());

    PressOnScreen(f, "Accept Button");
    EXPECT_FALSE(NoticeShown(f));
    EXPECT_EQ(PlayerPrefs::GetInt(kKey), 1);
    EXPECT_EQ(f.analytics.Names("engine"), std::vector<std::string>{"Consent_Given"});
    EXPECT_GT(Splash(f).loadingBar->fillAmount(), 0.0f) << "the bar fills at once";
    // A second acceptance (two presses in one frame) starts no second load.
    Splash(f).GiveConsent();
    for (int i = 0; i < 400 && !f.scenes().IsLoaded(kGame); ++i)
        f.world.Step();
    ASSERT_TRUE(f.scenes().IsLoaded(kGame));
    EXPECT_NEAR(Splash(f).loadingBar->fillAmount(), 0.5f, 0.01f);
    f.world.Step(5);
    EXPECT_EQ(f.scenes().loadedSceneCount(), 2) << "the splash and one game scene";
}

// The next start reads what the last one left in the data folder.
TEST(Consent, EveryStartAsksUntilAcceptedAndNoneAsksOnceItIs) {
    struct Case {
        const char* stored;  // the preferences file the last start left; null for none
        bool asked;
    };
    const Case cases[] = {
        {nullptr, true},                     // a first launch
        {R"({"has_consent":0})", true},      // shown before and not accepted
        {R"({"has_consent":1})", false},     // accepted
        {R"({"has_consent":7})", true},      // a value the game never writes
        {R"({"other":1})", true},            // preferences, but no answer yet
    };
    for (const Case& c : cases) {
        FlowScene f(FlowScene::From::FirstLaunch);
        if (c.stored != nullptr) {
            ASSERT_TRUE(
                Platform::File::WriteAllAtomic(f.folder / PlayerPrefs::kFileName, c.stored));
        }
        f.world.Step(3);
        const std::string stored = c.stored != nullptr ? c.stored : "none";
        EXPECT_EQ(NoticeShown(f), c.asked) << stored;
        EXPECT_EQ(Splash(f).loadingBar->fillAmount() > 0.0f, !c.asked) << stored;
        if (!c.asked) {
            EXPECT_EQ(PreferencesFile(f), c.stored) << "left as it was";
        }
    }
}

// Shown twice, not accepted, then accepted: a fourth start goes straight on.
TEST(Consent, TheAnswerHoldsAcrossRestartsOnOneDataFolder) {
    std::string left;  // the preferences file one start leaves the next
    const auto start = [&left](bool accept) {
        FlowScene f(FlowScene::From::FirstLaunch);
        if (!left.empty()) {
            EXPECT_TRUE(Platform::File::WriteAllAtomic(f.folder / PlayerPrefs::kFileName, left));
        }
        f.world.Step(2);
        const bool asked = NoticeShown(f);
        if (accept && asked)
            PressOnScreen(f, "Accept Button");
        f.world.Step(2);
        left = PreferencesFile(f).value_or("");
        return asked;
    };
    EXPECT_TRUE(start(false));
    EXPECT_TRUE(start(false));
    EXPECT_TRUE(start(true));
    EXPECT_FALSE(start(false));
    EXPECT_EQ(left, R"({"has_consent":1})");
}

TEST(Consent, ThePolicyLinkOpensTheConfiguredPageAndTheNoticeStays) {
    Platform::Application::ForgetOpenedLinks();
    FlowScene f(FlowScene::From::FirstLaunch);
    f.world.Step();
    PressOnScreen(f, "Privacy Policy Link");
    EXPECT_EQ(Platform::Application::openedLinks(),
              std::vector<std::string>{Vellicor::kPrivacyPolicyAddress});
    EXPECT_EQ(f.analytics.Names("engine"), std::vector<std::string>{"Privacy_Policy_Splash"});
    EXPECT_TRUE(NoticeShown(f));
    EXPECT_EQ(PlayerPrefs::GetInt(kKey, -1), 0);
    f.world.Step(400);
    EXPECT_FALSE(f.scenes().IsLoaded(kGame));
    Platform::Application::ForgetOpenedLinks();
}

// Neither is called by the game; each loads the game scene beside the splash.
TEST(Consent, TheSplashsOtherLoadersLoadTheGameSceneWithoutTheBarsFirstHalf) {
    {
        FlowScene f(FlowScene::From::FirstLaunch);
        f.world.Step();
        Splash(f).LoadSceneMode();
        f.world.Step();
        EXPECT_TRUE(f.scenes().IsLoaded(kGame));
        EXPECT_EQ(f.scenes().loadedSceneCount(), 2);
    }
    FlowScene f(FlowScene::From::FirstLaunch);
    f.world.Step();
    SplashController& splash = Splash(f);
    splash.StartCoroutine(splash.LoadAsyncScene());
    f.world.Step(30);
    EXPECT_EQ(splash.loadPercentage->text, "90%") << "ready, and held back";
    EXPECT_FALSE(f.scenes().IsLoaded(kGame)) << "the bar has not reached 0.6";
    splash.loadingBar->SetFillAmount(0.6f);
    f.world.Step(2);
    EXPECT_TRUE(f.scenes().IsLoaded(kGame));
    EXPECT_EQ(f.scenes().loadedSceneCount(), 2);
    EXPECT_FLOAT_EQ(splash.loadingBar->fillAmount(), 0.6f) << "it leaves the bar alone";
}

// On a TV the remote's frame is drawn over the notice while it shows, and
// under the game's popups again once consent is given.
TEST(Consent, OnATvTheFocusFrameDrawsOverTheNoticeUntilConsentIsGiven) {
    Platform::Device::SetModel("Amazon AFTMM");
    {
        FlowScene f(FlowScene::From::FirstLaunch);
        f.world.Step();
        ASSERT_TRUE(NoticeShown(f));
        const auto* frame = Vellicor::SelectedUIControlller::instance->selectionUIInstance;
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetComponent<Platform::Canvas>()->sortingOrder, 101);
        PressOnScreen(f, "Accept Button");
        EXPECT_EQ(frame->GetComponent<Platform::Canvas>()->sortingOrder, 51);
    }
    Platform::Device::Reset();
}

// On a TV the remote alone accepts: the notice gives Accept the focus, its
// frame drawn over the notice, and the remote's centre key presses it.
TEST(Consent, OnATvTheNoticeGivesAcceptTheRemotesFocus) {
    Platform::Device::SetModel("Amazon AFTMM");
    FlowScene f(FlowScene::From::FirstLaunch);
    f.world.Step(2);
    ASSERT_TRUE(NoticeShown(f));
    const Platform::EventSystem* events = Platform::EventSystem::current;
    ASSERT_NE(events, nullptr);
    ASSERT_NE(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(events->currentSelectedGameObject()->name(), "Accept Button");
    const auto* frame = Vellicor::SelectedUIControlller::instance->selectionUIInstance;
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->GetComponent<Platform::Canvas>()->sortingOrder, 100)
        << "over the splash's canvas";

    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::RemoteCenter);
    f.world.Step(2);
    EXPECT_FALSE(NoticeShown(f));
    EXPECT_EQ(PlayerPrefs::GetInt(kKey), 1);
    Platform::Device::Reset();
}
