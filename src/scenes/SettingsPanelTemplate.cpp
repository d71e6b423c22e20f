// The settings screen: sound, music, haptics and the policy pages, and the
// page of languages; the save reset and the version label. The switches and
// the links sit in the upper part of the box, by thirds of its width so that
// an upright window keeps them apart; its foot holds the save reset and the
// version.
#include "scenes/PanelTemplates.h"

#include "flow/GameDataReset.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "scenes/VersionLabel.h"
#include "ui/screens/SettingsUIController.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::UIFactory;
using Platform::UIPlace;

// A place spanning the third `column` of the parent's width (less a margin),
// or the whole width for column -1, `height` tall, its top `top` below the
// parent's top.
UIPlace Third(int column, float top, float height) {
    constexpr float kMargin = 0.012f;
    if (column < 0)
        return {{kMargin, 1}, {1 - kMargin, 1}, {0.5f, 1}, {0, -top}, {0, height}};
    const float left = column / 3.0f + kMargin;
    const float right = (column + 1) / 3.0f - kMargin;
    return {{left, 1}, {right, 1}, {0.5f, 1}, {0, -top}, {0, height}};
}

// A switch: its icon above its state, which the child "Text" shows.
Platform::Button* Toggle(GameObject& page, const char* name, int column, const char* icon,
                         Platform::Image*& image) {
    Platform::Button* button = PlainButton(page, name, Third(column, 0, 210), kSecondary);
    image = Icon(*button->gameObject(), "Icon", At(0.5f, 1, 0, -18, 110, 110), icon);
    UIFactory::CreateText(*button->gameObject(), "Text", At(0.5f, 0, 0, 18, 420, 56), "",
                          kBodyText);
    return button;
}

Platform::Button* Link(GameObject& parent, const char* name, int column, float top,
                       const char* caption) {
    Platform::Button* button = PlainButton(parent, name, Third(column, top, 110), kPill);
    UIFactory::CreateText(*button->gameObject(), "Text", UIPlace::Fill(10), caption, kBodyText);
    return button;
}

// The reset at the foot of the box, the version in its corner.
void AddResetAndVersion(Platform::GameObject& panel) {
    Platform::GameObject* box = panel.transform()->Find("Box")->gameObject();
    // Upright the box is too narrow for both side by side at its centre: the
    // reset moves to the left.
    const bool upright = Upright();
    Platform::Button* reset = Platform::UIFactory::CreateButton(
        *box, "Reset Game Data Button",
        upright ? At(0, 0, 40, 40, 560, 100) : At(0.5f, 0, 0, 40, 620, 100), "RESET GAME DATA",
        kBodyText, kSecondary);
    reset->onClick.Add(reset->gameObject()->AddComponent<GameDataReset>(),
                       &GameDataReset::ResetGameData);
    Platform::Text* version =
        BuildVersionLabel(*box, upright ? At(1, 0, -30, 60, 300, 60) : At(1, 0, -40, 30, 420, 60));
    if (ReferenceManager* references = ReferencesFor(panel))
        references->versionText = version;
}

}  // namespace

Platform::Template SettingsPanelTemplate() {
    return PanelTemplate("Settings Panel", [](GameObject& root) {
        auto* settings = root.AddComponent<SettingsUIController>();
        settings->sound = {Icons::kSoundOff, Icons::kSoundOn};
        settings->music = {Icons::kMusicOff, Icons::kMusicOn};
        settings->haptic = {Icons::kHapticOff, Icons::kHapticOn};
        GameObject* box = TabBox(root);
        Title(*box, "SETTINGS", 72, 40);

        // The settings page: the three switches, then the links.
        GameObject* page = UIFactory::CreateRect(*box, "Settings Scroll", UIPlace::Fill())
                               ->gameObject();
        Platform::RectTransform* pageRect = page->GetComponent<Platform::RectTransform>();
        pageRect->SetOffsetMin({40, 160});
        pageRect->SetOffsetMax({-40, -150});
        settings->settingsScroll = page;
        settings->soundButton = Toggle(*page, "Sound Button", 0, Icons::kSoundOn,
                                       settings->soundImage);
        settings->musicButton = Toggle(*page, "Music Button", 1, Icons::kMusicOn,
                                       settings->musicImage);
        settings->hapticButton = Toggle(*page, "Haptic Button", 2, Icons::kHapticOn,
                                        settings->hapticImage);
        // Upright the links are too long for a third of the width: one a row.
        const bool upright = Upright();
        settings->privacyPolicyButton =
            Link(*page, "Privacy Policy Button", upright ? -1 : 0, 240, "PRIVACY POLICY");
        settings->termsOfServiceButton = Link(*page, "Terms Of Service Button", upright ? -1 : 1,
                                              upright ? 370 : 240, "TERMS OF SERVICE");
        settings->languageButton =
            Link(*page, "Language Button", upright ? -1 : 2, upright ? 500 : 240, "LANGUAGE");

        // The language page: its header over the title's place, the languages
        // the game is written in, and the way back.
        // The header covers the settings title while the language page shows.
        Platform::Image* header = UIFactory::CreateImage(
            *box, "Language Header", At(0.5f, 1, 0, -40, 1000, 108), kPanel);
        Title(*header->gameObject(), "LANGUAGE", 72, 0);
        settings->languageHeader = header->gameObject();
        GameObject* languages =
            UIFactory::CreateImage(*box, "Language Scroll", UIPlace::Fill(), kPill, 30)
                ->gameObject();
        Platform::RectTransform* listRect = languages->GetComponent<Platform::RectTransform>();
        listRect->SetOffsetMin({240, 290});
        listRect->SetOffsetMax({-240, -150});
        UIFactory::CreateText(*languages, "English", UIPlace::Fill(20), "English", kBodyText);
        settings->languageScroll = languages;
        settings->languageBackButton = PlainButton(
            *box, "Language Back Button", At(0.5f, 0, 0, 165, 440, 105), kSecondary);
        UIFactory::CreateText(*settings->languageBackButton->gameObject(), "Text",
                              UIPlace::Fill(10), "BACK", kBodyText);
        SetDefaultControl(root, settings->soundButton);

        if (ReferenceManager* references = ReferencesFor(root))
            references->settingsPanel = &root;
        AddResetAndVersion(root);
    });
}

}  // namespace Vellicor::Scenes
