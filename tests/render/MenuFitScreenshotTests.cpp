// The menu in a landscape window and in an upright one, drawn under Xvfb:
// every text and every button inside the window, no two texts over each
// other, no two buttons over each other, and each caption within its
// button; the settings panel likewise. VELLICOR_KEEP_SHOTS=folder keeps the
// pictures. The shop's tab row likewise, inside the shop's box, and the
// character panel and the run's coin and gem packs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIModule.h"
#include "render/WindowRig.h"
#include "ui/screens/CoinGemsPopupUI.h"
#include "ui/screens/ShopUIController.h"
#include "ui/screens/SpinUIController.h"
#include "ui/shell/CharacterUIController.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/SplashController.h"

using Platform::Rect;
using Testing::FlowScene;
using Testing::WindowRig;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kSlack = 1.0f;
    return a.xMin() + kSlack < b.xMax() && b.xMin() + kSlack < a.xMax() &&
           a.yMin() + kSlack < b.yMax() && b.yMin() + kSlack < a.yMax();
}

// The part of a text's line that its glyphs cover, in the fonts they are
// drawn in: a line's item spans its whole box.
Rect Inked(const Platform::UIModule& ui, const Platform::UIDrawItem& item) {
    float w = 0;
    for (unsigned char c : item.text)
        w += ui.textMetrics().Advance(item.font, item.fontSize, c);
    const float x =
        item.rect.xMin() + (item.rect.width - w) * Platform::HorizontalFraction(item.alignment);
    return Rect(x, item.rect.yMin(), w, item.rect.height);
}

// Whether a drawn line is one of the panel's own texts (its lines lie in the
// text's box and are part of its string), so that what the panel's dim covers
// is left out.
bool OneOfItsTexts(const Platform::UIModule& ui, const Platform::GameObject& panel,
                   const Platform::UIDrawItem& item) {
    for (const Platform::Text* t : panel.GetComponentsInChildren<Platform::Text>()) {
        if (ui.IsShown(*t->rectTransform()) && t->text.find(item.text) != std::string::npos &&
            t->rectTransform()->worldRect().Contains(item.rect.center()))
            return true;
    }
    return false;
}

// With `only`, that panel's own texts and buttons alone.
void CheckLaidOut(FlowScene& f, int width, int height, const std::string& shown,
                  std::size_t fewestButtons = 6, const Platform::GameObject* only = nullptr) {
    const Rect screen(-0.5f, -0.5f, static_cast<float>(width) + 1, static_cast<float>(height) + 1);
    const Platform::UIModule& ui = Platform::UIModule::For(f.world);
    std::vector<std::pair<Rect, std::string>> lines;
    for (const Platform::UIDrawItem& item : ui.drawItems()) {
        if (item.kind != Platform::UIDrawKind::Text || item.text.empty())
            continue;
        if (only != nullptr && !OneOfItsTexts(ui, *only, item))
            continue;
        const Rect ink = Inked(ui, item);
        const std::string text(item.text);
        EXPECT_TRUE(screen.Contains(ink.min()) && screen.Contains(ink.max()))
            << shown << ": '" << text << "' " << ink;
        // Cut text: a line wider than its own box.
        EXPECT_LE(ink.width, item.rect.width + 1) << shown << ": '" << text << "'";
        for (const auto& [other, name] : lines)
            EXPECT_FALSE(Overlap(ink, other))
                << shown << ": '" << text << "' " << ink << " over '" << name << "' " << other;
        lines.emplace_back(ink, text);
    }
    std::vector<const Platform::Button*> buttons;
    for (const Platform::Button* b : f.world.FindObjectsOfType<Platform::Button>()) {
        if (!Platform::UIModule::For(f.world).IsShown(*b->rectTransform()))
            continue;
        if (only != nullptr && !b->transform()->IsChildOf(only->transform()))
            continue;
        const Rect r = b->rectTransform()->worldRect();
        EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max()))
            << shown << ": " << b->name() << " " << r;
        for (const Platform::Button* other : buttons)
            EXPECT_FALSE(Overlap(r, other->rectTransform()->worldRect()))
                << shown << ": " << b->name() << " over " << other->name();
        buttons.push_back(b);
    }
    EXPECT_GE(buttons.size(), fewestButtons) << shown;
}

// Each case opens its window at its own size before the scene is made, as the
// game opens its window before it loads, and gives the old size back however
// the case ends.
class MenuFit : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override {
        oldWidth_ = Platform::Screen::width();
        oldHeight_ = Platform::Screen::height();
        Platform::Screen::SetResolution(GetParam().first, GetParam().second);
    }
    void TearDown() override { Platform::Screen::SetResolution(oldWidth_, oldHeight_); }

    // The menu at level 3, once the start-up's glyph holders (outside the view
    // for three seconds) have gone.
    static void IntoTheMenu(FlowScene& f, WindowRig& rig) {
        rig.Step(12);
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        rig.Step(190);
    }

  private:
    int oldWidth_ = 0;
    int oldHeight_ = 0;
};

}  // namespace

TEST_P(MenuFit, TheMenuAndTheSettingsPanelFitTheWindowWithoutOverlaps) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    FlowScene f(false);
    WindowRig rig(f.world, width, height);
    ASSERT_TRUE(rig.open);
    ASSERT_EQ(Platform::Screen::width(), width);
    IntoTheMenu(f, rig);
    // A wide window follows the landscape rule, an upright one the phone's.
    const auto* scaler = f.ui().menuCanvas->gameObject()->GetComponent<Platform::CanvasScaler>();
    EXPECT_EQ(scaler->matchWidthOrHeight, width > height ? 1.0f : 0.5f);
    rig.Shoot("menu-" + size);
    CheckLaidOut(f, width, height, "menu " + size);

    f.ui().SettingsButtonPressed(false);
    rig.Step(3);
    rig.Shoot("settings-" + size);
    CheckLaidOut(f, width, height, "settings " + size);
}

// The prize wheel over the menu: in an upright window the wheel stands over
// its texts and buttons, all of it under the header and inside the window.
TEST_P(MenuFit, ThePrizeWheelFitsTheWindowWithoutOverlaps) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    FlowScene f(false);
    WindowRig rig(f.world, width, height);
    ASSERT_TRUE(rig.open);
    IntoTheMenu(f, rig);
    auto* home = f.ui().HomeStuff->GetComponent<Vellicor::HomeUIController>();
    home->dailySpinnerButton->onClick.Invoke();
    rig.Step(90);  // opened, and its close button shown a second later
    auto* wheel = f.ui().SpinnerPanel->GetComponent<Vellicor::SpinUIController>();
    ASSERT_TRUE(wheel->spinCloseButton->gameObject()->activeInHierarchy());
    rig.Shoot("wheel-" + size);
    CheckLaidOut(f, width, height, "wheel " + size, 2);
    // The box clears the header, which is drawn over it.
    const Rect box = wheel->transform()
                         ->Find("Box")
                         ->gameObject()
                         ->GetComponent<Platform::RectTransform>()
                         ->worldRect();
    for (const Platform::Text* t : f.ui().MenuHeader->GetComponentsInChildren<Platform::Text>()) {
        if (Platform::UIModule::For(f.world).IsShown(*t->rectTransform())) {
            EXPECT_FALSE(Overlap(box, t->rectTransform()->worldRect()))
                << size << ": '" << t->text << "'";
        }
    }
}

// The shop over the menu: its three tab buttons side by side inside its box,
// each caption whole within its button. (The store's cards under them scroll
// sideways in an upright window, so only the row is held to the box.)
TEST_P(MenuFit, TheShopsTabRowFitsItsBox) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    FlowScene f(false);
    WindowRig rig(f.world, width, height);
    ASSERT_TRUE(rig.open);
    IntoTheMenu(f, rig);
    f.ui().ShopButtonPressed(false);
    rig.Step(30);
    auto* shop = f.ui().ShopPanel->GetComponent<Vellicor::ShopUIController>();
    ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
    rig.Shoot("shop-" + size);
    const Platform::UIModule& ui = Platform::UIModule::For(f.world);
    const Rect screen(-0.5f, -0.5f, static_cast<float>(width) + 1, static_cast<float>(height) + 1);
    const Rect box = shop->transform()
                         ->Find("Box")
                         ->gameObject()
                         ->GetComponent<Platform::RectTransform>()
                         ->worldRect();
    const auto within = [](const Rect& outer, const Rect& inner) {
        constexpr float kSlack = 1.0f;
        return inner.xMin() + kSlack >= outer.xMin() && inner.xMax() <= outer.xMax() + kSlack &&
               inner.yMin() + kSlack >= outer.yMin() && inner.yMax() <= outer.yMax() + kSlack;
    };
    const std::vector<const Platform::Button*> tabs{shop->storeButton, shop->boostsButton,
                                                    shop->rewardsButton};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Rect r = tabs[i]->rectTransform()->worldRect();
        EXPECT_TRUE(within(screen, r)) << size << ": " << tabs[i]->name() << " " << r;
        EXPECT_TRUE(within(box, r)) << size << ": " << tabs[i]->name() << " " << r << " " << box;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(r, tabs[j]->rectTransform()->worldRect()))
                << size << ": " << tabs[i]->name() << " over " << tabs[j]->name();
        // Its caption: drawn whole, inside the button.
        const std::string caption(
            tabs[i]->gameObject()->GetComponentInChildren<Platform::Text>()->text);
        bool drawn = false;
        for (const Platform::UIDrawItem& item : ui.drawItems()) {
            if (item.kind != Platform::UIDrawKind::Text || std::string(item.text) != caption)
                continue;
            drawn = true;
            const Rect ink = Inked(ui, item);
            EXPECT_TRUE(within(r, ink)) << size << ": '" << caption << "' " << ink << " " << r;
            EXPECT_LE(ink.width, item.rect.width + 1) << size << ": '" << caption << "'";
        }
        EXPECT_TRUE(drawn) << size << ": '" << caption << "'";
    }
}

// The character panel over the menu, and the coin and gem packs over a run:
// every text and button inside the window and its box, none over another.
TEST_P(MenuFit, TheCharacterPanelAndTheCoinPacksFitTheWindowWithoutOverlaps) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    FlowScene f(false);
    WindowRig rig(f.world, width, height);
    ASSERT_TRUE(rig.open);
    IntoTheMenu(f, rig);
    const auto insideBox = [&](Platform::GameObject& panel, const std::string& shown) {
        const Rect box = panel.transform()
                             ->Find("Box")
                             ->gameObject()
                             ->GetComponent<Platform::RectTransform>()
                             ->worldRect();
        for (const Platform::Button* b : panel.GetComponentsInChildren<Platform::Button>()) {
            const Rect r = b->rectTransform()->worldRect();
            EXPECT_TRUE(box.Contains(r.min()) && box.Contains(r.max()))
                << shown << ": " << b->name() << " " << r << " outside " << box;
        }
    };

    f.ui().HomeStuff->GetComponent<Vellicor::HomeUIController>()->CharacterPanelButtonPressed();
    rig.Step(30);
    ASSERT_TRUE(f.ui().CharacterPanel->activeInHierarchy());
    rig.Shoot("characters-" + size);
    CheckLaidOut(f, width, height, "characters " + size, 4);
    insideBox(*f.ui().CharacterPanel, "characters " + size);
    f.ui()
        .CharacterPanel->GetComponent<Vellicor::CharacterUIController>()
        ->characterPanelCloseButton->Click();
    for (int i = 0; i < 300 && !f.ui().playButton->IsInteractable(); ++i)
        rig.Step();
    ASSERT_TRUE(f.ui().playButton->Click());
    rig.Step(120);
    f.ui().CoinGemPopup->SetActive(true);
    rig.Step(3);
    ASSERT_TRUE(f.ui().CoinGemPopup->activeInHierarchy());
    rig.Shoot("coin-packs-" + size);
    // The run's header lies under the popup's dim.
    CheckLaidOut(f, width, height, "coin packs " + size, 7, f.ui().CoinGemPopup);
    insideBox(*f.ui().CoinGemPopup, "coin packs " + size);
}

// The splash's consent notice on a first launch: its text wraps inside the
// box, and the box and its buttons stay inside the window.
TEST_P(MenuFit, TheConsentNoticeFitsTheWindow) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    FlowScene f(FlowScene::From::FirstLaunch);
    WindowRig rig(f.world, width, height);
    ASSERT_TRUE(rig.open);
    rig.Step(3);
    rig.Shoot("consent-" + size);
    // The splash's own title lies under the notice's dim.
    const auto* splash = f.world.FindObjectOfType<Vellicor::SplashController>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->notice->activeInHierarchy());
    CheckLaidOut(f, width, height, "consent " + size, 2, splash->notice);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuFit,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             return info.param.first > info.param.second ? "Landscape" : "Upright";
                         });
