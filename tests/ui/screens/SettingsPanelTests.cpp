// The settings panel over the real game scene: its switches act at once on
// the mixer and the haptics, are saved, and hold after a restart; its texts
// and icons follow the save; the policy buttons open the one page; the
// language page; the remote's back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioMixer.h"
#include "platform/physics/Collider.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/SaveFile.h"
#include "services/AudioManager.h"
#include "services/Vibration.h"
#include "support/RecordingAudioBackend.h"
#include "support/TemporaryFolder.h"
#include "track/Coin.h"
#include "ui/screens/SettingsUIController.h"
#include "ui/shell/Icons.h"

using Platform::Button;
using Testing::FlowScene;
using Vellicor::SettingsUIController;

namespace {

SettingsUIController& OpenSettings(FlowScene& f) {
    f.Press(f.ui().settingsButton);
    f.world.Step(2);
    return *f.ui().SettingsPanel->GetComponent<SettingsUIController>();
}

std::string Caption(const Button* toggle) {
    return toggle->transform()->Find("Text")->gameObject()->GetComponent<Platform::Text>()->text;
}

float Level(const char* parameter) {
    float level = -1;
    Vellicor::AudioManager::instance->masterMixer->GetFloat(parameter, level);
    return level;
}

std::vector<std::string> SettingsEvents(const FlowScene& f) {
    std::vector<std::string> out;
    for (const std::string& e : f.analytics.Names("engine")) {
        if (e.starts_with("Button_Pressed____Settings_"))
            out.push_back(e);
    }
    return out;
}

// What the save file holds now, read as the next start will read it.
Vellicor::Settings SavedOnDisk() {
    const auto* data = Vellicor::GameDataManager::instance;
    Vellicor::SaveFile::LoadResult read =
        Vellicor::SaveFile::Load(data->dataFilePath, data->encryption, data->encrypt);
    return read.data.settings;
}

// Picks up one of the pool's coins as the runner would touch it.
void PickUpACoin() {
    auto* coin = Platform::World::Current().FindObjectOfType<Vellicor::Coin>(true);
    ASSERT_NE(coin, nullptr);
    Platform::Collider* runner = nullptr;
    for (Platform::Collider* c :
         Platform::World::Current().FindObjectsOfType<Platform::Collider>(true)) {
        if (c->CompareTag("Player"))
            runner = c;
    }
    ASSERT_NE(runner, nullptr);
    coin->OnTriggerEnter(*runner);
}

}  // namespace

TEST(SettingsPanel, OpensWithTheSavedSwitchesOnTheSettingsPage) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    SettingsUIController& s = OpenSettings(f);
    // A first run: sound and music on, haptics off.
    EXPECT_EQ(Caption(s.soundButton), "SOUND ON");
    EXPECT_EQ(Caption(s.musicButton), "MUSIC ON");
    EXPECT_EQ(Caption(s.hapticButton), "HAPTIC OFF");
    EXPECT_EQ(s.soundImage->sprite, Vellicor::Icons::kSoundOn);
    EXPECT_EQ(s.musicImage->sprite, Vellicor::Icons::kMusicOn);
    EXPECT_EQ(s.hapticImage->sprite, Vellicor::Icons::kHapticOff);
    EXPECT_TRUE(s.settingsScroll->activeInHierarchy());
    EXPECT_FALSE(s.languageScroll->activeInHierarchy());
    EXPECT_FALSE(s.languageHeader->activeInHierarchy());
    EXPECT_FALSE(s.languageBackButton->gameObject()->activeInHierarchy());

    // The language page, left from there and opened again: the settings page.
    f.Press(s.languageButton);
    f.world.Step(2);
    EXPECT_FALSE(s.settingsScroll->activeInHierarchy());
    EXPECT_TRUE(s.languageScroll->activeInHierarchy());
    EXPECT_TRUE(s.languageHeader->activeInHierarchy());
    EXPECT_TRUE(s.languageBackButton->gameObject()->activeInHierarchy());
    f.Press(s.languageBackButton);
    f.world.Step(2);
    EXPECT_TRUE(s.settingsScroll->activeInHierarchy());
    EXPECT_FALSE(s.languageScroll->activeInHierarchy());
    f.Press(s.languageButton);
    f.world.Step(2);
    f.Press(f.ui().homeButton);
    f.world.Step(2);
    OpenSettings(f);
    EXPECT_TRUE(s.settingsScroll->activeInHierarchy());
    EXPECT_FALSE(s.languageScroll->activeInHierarchy());
}

// Each switch, pressed twice: the mixer or the haptics change at once, the
// text and the icon show the new state, the event names it, and the save
// holds it after each press.
TEST(SettingsPanel, EachSwitchActsAtOnceIsSavedAndComesBackWithASecondPress) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    SettingsUIController& s = OpenSettings(f);
    using Vellicor::Settings;
    const struct {
        Button* SettingsUIController::*button;
        bool Settings::*saved;
        const char* off;
        const char* on;
        const char* offEvent;
        const char* onEvent;
    } switches[] = {
        {&SettingsUIController::soundButton, &Settings::isSoundOn, "SOUND OFF", "SOUND ON",
         "Button_Pressed____Settings_Sound_Off", "Button_Pressed____Settings_Sound_On"},
        {&SettingsUIController::musicButton, &Settings::isMusicOn, "MUSIC OFF", "MUSIC ON",
         "Button_Pressed____Settings_Music_Off", "Button_Pressed____Settings_Music_On"},
        {&SettingsUIController::hapticButton, &Settings::isHapticOn, "HAPTIC OFF", "HAPTIC ON",
         "Button_Pressed____Settings_Haptic_Off", "Button_Pressed____Settings_Haptic_On"},
    };
    const auto act = [&](bool Settings::*saved) {
        if (saved == &Settings::isSoundOn)
            return Level("sfxVolume") > 0.5f;
        if (saved == &Settings::isMusicOn)
            return Level("musicVolume") > 0.5f;
        return Vellicor::Vibration::hasHaptic;
    };
    for (const auto& c : switches) {
        const bool first = f.saved().settings.*c.saved;
        for (int press = 0; press < 2; ++press) {
            const bool before = f.saved().settings.*c.saved;
            f.Press(s.*c.button);
            f.world.Step(2);
            EXPECT_EQ(f.saved().settings.*c.saved, !before) << c.on;
            EXPECT_EQ(SavedOnDisk().*c.saved, !before) << c.on;
            EXPECT_EQ(act(c.saved), !before) << c.on;
            EXPECT_EQ(Caption(s.*c.button), before ? c.off : c.on);
            EXPECT_EQ(SettingsEvents(f).back(), before ? c.offEvent : c.onEvent);
        }
        EXPECT_EQ(f.saved().settings.*c.saved, first) << c.on;
    }
    EXPECT_EQ(s.soundImage->sprite, Vellicor::Icons::kSoundOn);
}

// The clicks: the haptic button's before its switch flips, the sound button's
// after the mixer is set (so turning sound off clicks on the muted channel),
// none for music.
TEST(SettingsPanel, TheHapticClickComesFirstTheSoundClickAfterTheMixerAndMusicMakesNone) {
    Testing::ScopedRecordingAudio recording;
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    SettingsUIController& s = OpenSettings(f);
    const std::string click = Vellicor::AudioManager::instance->buttonClick->name();
    struct Seen {
        bool haptic;
        float sfx;
        std::size_t events;
    };
    std::vector<Seen> clicks;
    recording->onStart = [&](const Platform::AudioClip& clip) {
        if (clip.name() == click)
            clicks.push_back({Vellicor::Vibration::hasHaptic, Level("sfxVolume"),
                              SettingsEvents(f).size()});
    };
    f.Press(s.musicButton);
    f.world.Step(2);
    EXPECT_TRUE(clicks.empty());
    f.Press(s.hapticButton);  // off to on
    f.world.Step(2);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(clicks[0].haptic);
    EXPECT_EQ(clicks[0].events, 1u) << "the click comes before the event";
    f.Press(s.soundButton);  // on to off
    f.world.Step(2);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_LT(clicks[1].sfx, -40.0f) << "the click plays on the muted channel";
    EXPECT_EQ(clicks[1].events, 3u);
}

TEST(SettingsPanel, BothPolicyButtonsOpenTheOnePageWithTheirOwnEvents) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    SettingsUIController& s = OpenSettings(f);
    f.Press(s.privacyPolicyButton);
    f.world.Step(2);
    f.Press(s.termsOfServiceButton);
    f.world.Step(2);
    EXPECT_EQ(Platform::Application::openedLinks(),
              (std::vector<std::string>{SettingsUIController::kPolicyPage,
                                        SettingsUIController::kPolicyPage}));
    EXPECT_EQ(SettingsEvents(f),
              (std::vector<std::string>{"Button_Pressed____Settings_Privacy_Policy",
                                        "Button_Pressed____Settings_Terms_Of_Service"}));
}

// The switches hold after a restart: sound and music as the mixer starts, and
// haptics on from the start, so that the first coin picked up vibrates
// without the settings panel ever opening.
TEST(SettingsPanel, TheSwitchesHoldAfterARestartAndHapticsVibrateACoinFromTheStart) {
    Testing::TemporaryFolder kept;
    {
        FlowScene f(kept.path());
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        SettingsUIController& s = OpenSettings(f);
        f.Press(s.soundButton);
        f.world.Step(2);
        f.Press(s.musicButton);
        f.world.Step(2);
        f.Press(s.hapticButton);
        f.world.Step(2);
    }
    Vellicor::Vibration::hasHaptic = false;
    {
        FlowScene f(kept.path());
        EXPECT_FALSE(f.saved().settings.isSoundOn);
        EXPECT_FALSE(f.saved().settings.isMusicOn);
        EXPECT_TRUE(f.saved().settings.isHapticOn);
        EXPECT_LT(Level("sfxVolume"), -40.0f);
        EXPECT_LT(Level("musicVolume"), -40.0f);
        EXPECT_TRUE(Vellicor::Vibration::hasHaptic);
        EXPECT_FALSE(f.ui().SettingsPanel->activeSelf());
        // The pool fills one kind of piece a frame, the coins among them.
        for (int i = 0; i < 600 && f.world.FindObjectOfType<Vellicor::Coin>(true) == nullptr; ++i)
            f.world.Step();
        EXPECT_FALSE(f.ui().SettingsPanel->activeSelf());
        Platform::AndroidBridge::vibrator().Clear();
        PickUpACoin();
        EXPECT_EQ(Platform::AndroidBridge::vibrator().Records().size(), 1u);
    }
    Vellicor::Vibration::hasHaptic = false;
    Platform::AndroidBridge::vibrator().Clear();
}

// Off a TV the panel leaves the back key alone; on a TV it hands it to Home.
TEST(SettingsPanel, OnATvTheBackKeyLeavesForHome) {
    for (const bool tv : {false, true}) {
        Platform::Device::SetModel(tv ? "Amazon AFTMM" : "Pixel 7");
        {
            FlowScene f;
            FlowScene::CharacterPanelSeen();
            f.IntoTheMenu(3);
            OpenSettings(f);
            EXPECT_EQ(Vellicor::InputManager::BackEvent.empty(), !tv);
            if (tv) {
                f.PressBack();
                f.world.Step(2);
                EXPECT_TRUE(f.ui().HomeStuff->activeInHierarchy());
                EXPECT_FALSE(f.ui().SettingsPanel->activeInHierarchy());
            }
        }
        Platform::Device::Reset();
    }
}
