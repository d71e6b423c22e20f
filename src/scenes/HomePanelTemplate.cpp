// The home panel: the game's name, the level, Play, the two vaults (a safe
// whose bar fills over five levels, a chest that opens every fifteen), and the
// buttons to the prize wheel, the character panel, the leaderboard (hidden on
// every return to the menu), remove-ads and the cross-promotion.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIFactory;
using Platform::UIAnimatedProperty;
using Platform::UIPlace;

namespace {

// A vault's button: its picture (which shines once the vault is full), its
// caption under it, and an animator whose "full" bool sets the picture
// pulsing. `bar`, when given, receives the level vault's filling bar.
Platform::Button* VaultButton(GameObject& parent, const char* name, const UIPlace& place,
                              const char* sprite, Platform::GameObject*& shiny,
                              Platform::Text*& caption, Platform::UIAnimator*& animator,
                              Platform::Image** bar) {
    Platform::Button* button = PlainButton(parent, name, place, kPanel);
    GameObject& go = *button->gameObject();
    Platform::Image* picture = Icon(go, "Picture", At(0.5f, 1, 0, -14, 150, 150), sprite);
    picture->gameObject()->AddComponent<Platform::ShineEffect>()->SetEnabled(false);
    shiny = picture->gameObject();
    if (bar != nullptr)
        *bar = Bar(go, "Vault Bar", At(0.5f, 0, 0, 152, place.size.x - 50, 24), 0.0f);
    // Two lines: "Unlocks at level 15" wraps under the picture.
    caption = UIFactory::CreateText(go, "Caption", At(0.5f, 0, 0, 42, place.size.x - 8, 92),
                                    "", kSmallText, Platform::TextAnchor::UpperCenter);
    caption->font = kBold;

    animator = go.AddComponent<Platform::UIAnimator>();
    Platform::RectTransform* frame = picture->GetComponent<Platform::RectTransform>();
    const int idle = animator->AddState("Vault-idle", 1.0f, true);
    animator->AddTrack(idle, frame, UIAnimatedProperty::Scale, {{0.0f, 1.0f}});
    const int full = animator->AddState("Vault-full", 0.9f, true);
    animator->AddTrack(full, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 1.0f}, {0.45f, 1.1f}, {0.9f, 1.0f}});
    animator->AddTransition(idle, full, "full", true);
    animator->AddTransition(full, idle, "full", false);
    return button;
}

// The prize wheel's free spin: a badge on the button's corner, and the
// button's wheel turning ("spin" true) while one is due.
void SpinBadge(HomeUIController& home) {
    GameObject& button = *home.dailySpinnerButton->gameObject();
    Platform::Image* badge =
        UIFactory::CreateImage(button, "Spin Exclamation", At(1, 1, -6, -6, 64, 64), kAlert, 32);
    badge->raycastTarget = false;
    Platform::Text* mark =
        UIFactory::CreateText(*badge->gameObject(), "Mark", UIPlace::Fill(), "!", 48);
    mark->font = kBold;
    badge->gameObject()->SetActive(false);
    home.spin_Exclamation = badge->gameObject();

    auto* animator = button.AddComponent<Platform::UIAnimator>();
    // The wheel turns about its own centre, where it stands.
    auto* wheel =
        button.transform()->Find("Icon")->gameObject()->GetComponent<Platform::RectTransform>();
    wheel->anchoredPosition.y -= wheel->sizeDelta.y * (wheel->pivot.y - 0.5f);
    wheel->pivot = {0.5f, 0.5f};
    const int idle = animator->AddState("Spin-idle", 1.0f, true);
    animator->AddTrack(idle, wheel, UIAnimatedProperty::RotationZ, {{0.0f, 0.0f}});
    const int turning = animator->AddState("Spin-turning", 3.0f, true);
    animator->AddTrack(turning, wheel, UIAnimatedProperty::RotationZ,
                       {{0.0f, 0.0f}, {3.0f, -360.0f}});
    animator->AddTransition(idle, turning, "spin", true);
    animator->AddTransition(turning, idle, "spin", false);
    home.spin_anim = animator;
}

}  // namespace

Platform::Template HomePanelTemplate() {
    return PanelTemplate("Home Stuff", [](GameObject& root) {
        auto* home = root.AddComponent<HomeUIController>();
        GameObject* popup =
            UIFactory::CreateRect(root, "Home Stuff Popup", UIPlace::Fill())->gameObject();
        Platform::Text* title = UIFactory::CreateText(
            *popup, "Title", At(0.5f, 0.81f, 0, 0, 1100, 180), "VELLICOR", 130);
        title->font = kBold;
        // Above the runner's head, on a pill of its own so that it reads over the
        // world. The buttons sit by fractions of the width, so that a narrow
        // window keeps them apart and off Play.
        Platform::Image* level = UIFactory::CreateImage(
            *popup, "Level Pill", At(0.5f, 0.67f, 0, 0, 240, 76), kPanel, 38);
        level->raycastTarget = false;
        home->currentLevelText =
            UIFactory::CreateText(*level->gameObject(), "Level", UIPlace::Fill(), "Lvl 1", 50);
        home->currentLevelText->font = kBold;
        Platform::Button* play =
            UIFactory::CreateButton(*popup, "Start Run Button", At(0.5f, 0.35f, 0, 0, 600, 190),
                                    "PLAY", 88, kAccent, kDarkText);
        play->gameObject()->GetComponentInChildren<Platform::Text>(true)->font = kBold;
        SetDefaultControl(root, play);
        // Upright there is no room beside Play: the vaults go under it, and
        // remove-ads and the promotion come down beside the level.
        const bool upright = Upright();
        const float vaultY = upright ? 0.165f : 0.42f;
        const float vaultX = upright ? 0.25f : 0.085f;
        const float cornerY = upright ? 0.71f : 0.76f;
        const float sideX = upright ? 0.25f : 0.28f;
        const float sideY = upright ? 0.555f : 0.6f;
        const float cornerX = upright ? 0.14f : 0.085f;

        home->dailySpinnerButton =
            IconButton(*popup, "Spinner Button", At(sideX, sideY, 0, 0, 260, 230), Icons::kWheel,
                       "SPIN", kSecondary);
        SpinBadge(*home);
        home->characterPanelButton =
            IconButton(*popup, "Character Button", At(1 - sideX, sideY, 0, 0, 260, 230),
                       Icons::kPortraitFrame, "Pick Me!", kSecondary);
        home->characterPanelButtonText = home->characterPanelButton->transform()
                                             ->Find("Label")
                                             ->gameObject()
                                             ->GetComponent<Platform::Text>();
        // The showcase's picture in place of the button's symbol.
        Platform::Transform* symbol = home->characterPanelButton->transform()->Find("Icon");
        symbol->gameObject()->SetActive(false);
        auto* showcase = UIFactory::CreateRect(*home->characterPanelButton->gameObject(),
                                               "Character Image", At(0.5f, 1, 0, -12, 150, 150))
                             ->gameObject()
                             ->AddComponent<Platform::RawImage>();
        showcase->raycastTarget = false;
        home->characterPanelButtonImage = showcase;
        home->leaderboardButton =
            IconButton(*popup, "Leaderboard Button", At(0.8f, 0.76f, 0, 0, 220, 180),
                       Icons::kTrophy, "RANKS", kSecondary);
        home->leaderboardButton->gameObject()->SetActive(false);

        home->levelCompleteVaultButton = VaultButton(
            *popup, "Level Vault Button", At(vaultX, vaultY, 0, 0, 270, 340), Icons::kVault,
            home->levelVaultImageShiny, home->levelVaultText, home->levelVault_anim,
            &home->levelCompleteVaultFiller);
        home->rententionVaultButton =
            VaultButton(*popup, "Premium Vault Button", At(1 - vaultX, vaultY, 0, 0, 270, 340),
                        Icons::kPremiumChest, home->retentionVaultImageShiny,
                        home->retentionVaultText, home->retentionVault_anim, nullptr);
        home->removeAdsButton =
            IconButton(*popup, "Remove Ads Button", At(cornerX, cornerY, 0, 0, 220, 180),
                       Icons::kNoAds, "NO ADS", kSecondary);
        // The cross-promotion's pictures, one a slot: placeholders for the
        // titles it will promote.
        home->androidPomoAdSprites = {Icons::kStar, Icons::kJetpack, Icons::kMagnet};
        home->androidPromoAdButton = PlainButton(
            *popup, "Promo Ad Button", At(1 - cornerX, cornerY, 0, 0, 180, 180), Platform::Color::white);
        home->androidPromoAdButton->gameObject()->GetComponent<Platform::Image>()->sprite =
            home->androidPomoAdSprites.front();
        home->startGameButton = play;

        // The buttons fade in each time the panel shows.
        auto* buttonsIn = root.AddComponent<Platform::UIAnimator>();
        home->home_stuff_anim = buttonsIn;
        const int fade = buttonsIn->AddState("Home-stuff-buttons-anim", 0.3f);
        for (Platform::Button* button :
             {home->levelCompleteVaultButton, home->rententionVaultButton, home->removeAdsButton,
              home->androidPromoAdButton}) {
            auto* face = button->gameObject()->GetComponent<Platform::Image>();
            buttonsIn->AddTrack(fade, face, UIAnimatedProperty::Alpha,
                                {{0.0f, 0.0f}, {0.3f, face->color.a}});
        }
        if (ReferenceManager* references = ReferencesFor(root)) {
            references->homePanel = &root;
            references->playButton = play;
        }
    });
}

}  // namespace Vellicor::Scenes
