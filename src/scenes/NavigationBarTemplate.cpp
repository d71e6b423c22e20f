// The menu's navigation bar across the bottom: Home, Daily, Shop, Goals and
// Settings, with a marker that its animator moves to the panel shown.
#include "scenes/PanelTemplates.h"

#include <array>
#include <string>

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
    return BarTemplate(
        "Navigation Buttons",
        [](GameObject& root) {
            auto* background = root.AddComponent<Platform::Image>();
            background->color = kStrip;
            auto* anim = root.AddComponent<Platform::UIAnimator>();
            GameObject* buttons =
                UIFactory::CreateRect(root, "Buttons", Platform::UIPlace::Fill())->gameObject();
            // A fifth of the bar each, however wide the window; the marker of
            // each lies behind its button and shows for the panel shown.
            std::array<Platform::Image*, kButtons.size()> markers{};
            std::array<Platform::Button*, kButtons.size()> made{};
            for (std::size_t i = 0; i < kButtons.size(); ++i) {
                const NavButton& b = kButtons[i];
                const float from = static_cast<float>(i) / kButtons.size();
                const float to = static_cast<float>(i + 1) / kButtons.size();
                const Platform::UIPlace cell{
                    {from, 0.5f}, {to, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-24, 166}};
                markers[i] = UIFactory::CreateImage(
                    *buttons, (std::string(b.name) + " Marker").c_str(), cell, kAccent, 36);
                markers[i]->raycastTarget = false;
                Platform::UIPlace place = cell;
                place.size = {-44, 150};
                Platform::Button* button = PlainButton(*buttons, b.name, place, kPill);
                GameObject& go = *button->gameObject();
                Icon(go, "Icon", At(0.5f, 1, 0, -12, 76, 76), b.sprite);
                // A little wider than its button, so that a narrow (upright)
                // bar keeps its longest caption whole.
                UIFactory::CreateText(go, "Label", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {20, 50}},
                                      b.caption, kSmallText);
                made[i] = button;
            }
            for (std::size_t i = 0; i < kButtons.size(); ++i) {
                const int state = anim->AddState(kButtons[i].state, 0.3f);
                for (std::size_t k = 0; k < kButtons.size(); ++k) {
                    anim->AddTrack(state, markers[k], UIAnimatedProperty::Alpha,
                                   {{0.0f, k == i ? 1.0f : 0.0f}});
                }
                anim->AddTrack(state, made[i]->rectTransform(), UIAnimatedProperty::Scale,
                               {{0.0f, 1.0f}, {0.15f, 1.08f}, {0.3f, 1.0f}});
            }
            // Kept hidden: the UI manager finds it here, beside "Buttons".
            UIFactory::CreateButton(root, "Controller Info Button", At(1, 1, -20, 150, 130, 130),
                                    "?", 64, kSecondary);
        },
        strip);
}

}  // namespace Vellicor::Scenes
