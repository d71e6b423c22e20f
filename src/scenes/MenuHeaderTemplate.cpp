// The menu's currency header across the top: coins and gems, hoverboards and
// rolls (each pair a shortcut into the shop, with its plus badge), and the
// best score.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/Icons.h"
#include "ui/shell/NotchSupport.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;

constexpr float kPillHeight = 100.0f;
constexpr float kIcon = 68.0f;

// An icon and its count, from `x` along the pill.
Platform::Text* Counter(GameObject& pill, const char* name, const char* sprite, float x,
                        float width) {
    Icon(pill, (std::string(name) + " Icon").c_str(), At(0, 0.5f, x, 0, kIcon, kIcon), sprite);
    Platform::Text* count = UIFactory::CreateText(
        pill, name, At(0, 0.5f, x + kIcon + 12, 0, width, 70), "0", 46, TextAnchor::MiddleLeft);
    count->font = kBold;
    return count;
}

GameObject* PlusBadge(GameObject& pill, const char* name) {
    return Icon(pill, name, At(1, 0.5f, -16, 0, 64, 64), Icons::kPlus)->gameObject();
}

}  // namespace

Platform::Template MenuHeaderTemplate() {
    const Platform::UIPlace strip{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, MenuHeaderHeight()}};
    // Upright, the two shortcuts share the top row and the best score sits
    // under the second.
    const bool upright = Upright();
    const Platform::UIPlace coinPlace =
        upright ? At(0, 1, 20, -25, 580, kPillHeight) : At(0, 0.5f, 30, 0, 600, kPillHeight);
    const Platform::UIPlace boostPlace =
        upright ? At(1, 1, -20, -25, 440, kPillHeight) : At(0, 0.5f, 660, 0, 480, kPillHeight);
    const Platform::UIPlace bestPlace =
        upright ? At(1, 1, -20, -145, 470, kPillHeight) : At(1, 0.5f, -30, 0, 470, kPillHeight);
    return BarTemplate(
        "Menu Header",
        [strip, coinPlace, boostPlace, bestPlace](GameObject& root) {
            // The strip hangs from the top of a panel over the whole screen,
            // whose top comes down below a display cut-out.
            root.AddComponent<NotchSupport>();
            Platform::Image* background = UIFactory::CreateImage(root, "Strip", strip, kStrip);
            background->raycastTarget = false;
            GameObject& bar = *background->gameObject();
            auto* header = root.AddComponent<HomeHeaderUIController>();

            Platform::Button* coinGem = PlainButton(bar, "Coin Gem Shop Button", coinPlace, kPill);
            GameObject& coins = *coinGem->gameObject();
            header->coinGemShopButton = coinGem;
            header->totalCoinCountText = Counter(coins, "Coins", Icons::kCoin, 20, 200);
            header->totalGemCountText = Counter(coins, "Gems", Icons::kGem, 300, 130);
            header->coinGemsPlus = PlusBadge(coins, "Coin Gems Plus");

            Platform::Button* hoverRoll = PlainButton(bar, "Hoverboard Toilet Paper Shop Button",
                                                      boostPlace, kPill);
            GameObject& boosts = *hoverRoll->gameObject();
            header->hoverboardToiletPaperShopButton = hoverRoll;
            header->totalHoverboardText =
                Counter(boosts, "Hoverboards", Icons::kHoverboard, 20, 100);
            header->totalToiletPaperText = Counter(boosts, "Rolls", Icons::kRoll, 220, 100);
            header->hoverRollsPlus = PlusBadge(boosts, "Hover Rolls Plus");

            Platform::Image* best = UIFactory::CreateImage(bar, "High Score", bestPlace, kPill, 25);
            best->raycastTarget = false;
            GameObject& score = *best->gameObject();
            Icon(score, "Star", At(0, 0.5f, 20, 0, kIcon, kIcon), Icons::kStar);
            UIFactory::CreateText(score, "Caption", At(0, 0.5f, 100, 0, 120, 60), "BEST",
                                  kSmallText, TextAnchor::MiddleLeft, kMutedText);
            header->highScoreText =
                UIFactory::CreateText(score, "Best Score", At(1, 0.5f, -24, 0, 230, 70), "0", 46,
                                      TextAnchor::MiddleRight);
            header->highScoreText->font = kBold;
        });
}

}  // namespace Vellicor::Scenes
