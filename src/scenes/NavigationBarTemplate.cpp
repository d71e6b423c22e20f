// The menu's navigation bar across the bottom: Home, Daily, Shop, Goals and
// Settings, with a marker that its animator moves to the panel shown.
#include "scenes/PanelTemplates.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/InterfaceLook.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::UIAnimatedProperty;
using Platform::UIFactory;

constexpr float kHeight = 190.0f;
constexpr float kSpacing = 330.0f;

struct NavButton {
    const char* name;
    const char* sprite;
    const char* caption;
    const char* state;  // the animator state that marks it
};

// In the bar's order; "HomeButton_anim" first, the animator's default state.
constexpr std::array<NavButton, 5> kButtons{{
    {"Home Button", Icons::kNavHome, "HOME", "HomeButton_anim"},
    {"Daily Challenge Button", Icons::kNavDaily, "DAILY", "DailyChallenge_anim"},
    {"Shop Button", Icons::kNavShop, "SHOP", "ShopButton_anim"},
    {"Missions Button", Icons::kNavGoals, "GOALS", "MissionButton_anim"},
    {"Settings Button", Icons::kNavSettings, "SETTINGS", "SettingsButton_anim"},
}};

}  // namespace

Platform::Template NavigationBarTemplate() {
    const Platform::UIPlace strip{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kHeight}};
    return PanelTemplate(
        "Navigation Buttons",
        [](GameObject& root) {
            auto* background = root.AddComponent<Platform::Image>();
            background->color = kStrip;
            auto* anim = root.AddComponent<Platform::UIAnimator>();
            GameObject* buttons =
                UIFactory::CreateRect(root, "Buttons", Platform::UIPlace::Fill())->gameObject();
            // Drawn under the buttons, behind the one whose panel is shown.
            Platform::Image* marker = UIFactory::CreateImage(
                *buttons, "Selected", Centred(0, 0, 270, 166), kAccent, 36);
            marker->raycastTarget = false;
            for (std::size_t i = 0; i < kButtons.size(); ++i) {
                const NavButton& b = kButtons[i];
                const float x = (static_cast<float>(i) - 2.0f) * kSpacing;
                Platform::Button* button = IconButton(*buttons, b.name, Centred(x, 0, 250, 150),
                                                      b.sprite, b.caption, kPill);
                const int state = anim->AddState(b.state, 0.3f);
                anim->AddTrack(state, marker->rectTransform(), UIAnimatedProperty::AnchoredPositionX,
                               {{0.0f, x}});
                anim->AddTrack(state, button->rectTransform(), UIAnimatedProperty::Scale,
                               {{0.0f, 1.0f}, {0.15f, 1.08f}, {0.3f, 1.0f}});
            }
            // Kept hidden: the UI manager finds it here, beside "Buttons".
            UIFactory::CreateButton(root, "Controller Info Button", At(1, 0.5f, -40, 0, 130, 130),
                                    "?", 64, kSecondary);
        },
        strip);
}

}  // namespace Vellicor::Scenes
