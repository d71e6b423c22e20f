// The in-run coin and gem packs: the wallet, two groups of six packs (one
// shown at a time), each with its amount and a price button, and the close.
#include "scenes/PanelTemplates.h"

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/CoinGemsPopupUI.h"
#include "ui/screens/CoinGemsPopupUI1.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::UIFactory;
using Platform::UIPlace;

// Six packs in two rows of three (upright, three rows of two); the prices
// come from the store.
GameObject* PackGroup(GameObject& box, const char* name, const char* sprite,
                      std::vector<Platform::Button*>& buttons,
                      std::vector<Platform::Text*>& amounts) {
    const bool upright = Upright();
    Platform::RectTransform* group = UIFactory::CreateRect(box, name, UIPlace::Fill());
    for (int i = 0; i < 6; ++i) {
        const float x = upright ? -220.0f + 440.0f * static_cast<float>(i % 2)
                                : -440.0f + 440.0f * static_cast<float>(i % 3);
        const float y = upright ? 340.0f - 300.0f * static_cast<float>(i / 2)
                                : 140.0f - 300.0f * static_cast<float>(i / 3);
        const std::string card = std::string(name) + " " + std::to_string(i + 1);
        Platform::Image* back = UIFactory::CreateImage(*group->gameObject(), card,
                                                       Centred(x, y, 400, 280), kPill, 30);
        back->raycastTarget = false;
        GameObject& at = *back->gameObject();
        Icon(at, "Icon", At(0.5f, 1, 0, -14, 80, 80), sprite);
        amounts.push_back(UIFactory::CreateText(at, "Amount", At(0.5f, 1, 0, -98, 380, 56), "0",
                                                44));
        amounts.back()->font = kBold;
        buttons.push_back(PriceButton(at, "Buy Button", At(0.5f, 0, 0, 14, 320, 96), nullptr, "$0",
                                      kAccent, kDarkText));
    }
    return group->gameObject();
}

// The popup laid out around a component of kind `Popup`.
template <class Popup>
Platform::Template CoinGemPopupOf(const char* name) {
    return PanelTemplate(name, [](GameObject& panel) {
        auto* popup = panel.AddComponent<Popup>();
        Dim(panel);
        // Upright the box is narrower than three packs and the title: the
        // packs stack in three rows and the wallet goes under the title.
        const bool upright = Upright();
        GameObject* box = upright ? Box(panel, 1020, 1400) : Box(panel, 1440, 960);
        Title(*box, "COINS AND GEMS", 60, 40);
        popup->coinCount =
            IconCount(*box, "Coins", At(0, 1, 50, upright ? -140 : -60, 320, 60), Icons::kCoin);
        popup->gemCount = IconCount(
            *box, "Gems", upright ? At(0, 1, 750, -140, 220, 60) : At(0, 1, 1170, -60, 220, 60),
            Icons::kGem);
        popup->coinPack = PackGroup(*box, "Coin Pack", Icons::kCoin, popup->coinPackButton,
                                    popup->coinPackCountText);
        popup->gemPack = PackGroup(*box, "Gem Pack", Icons::kGem, popup->gemPackButton,
                                   popup->gemPackCountText);
        popup->gemPack->SetActive(false);
        popup->closeButton = UIFactory::CreateButton(*box, "Close Button", At(0.5f, 0, 0, 40, 420, 110),
                                                     "CLOSE", 52, kSecondary);
    });
}

}  // namespace

Platform::Template CoinGemPopupTemplate() {
    return CoinGemPopupOf<CoinGemsPopupUI>("Coin Gem Popup");
}

Platform::Template CoinGemPopup1Template() {
    return CoinGemPopupOf<CoinGemsPopupUI1>("Coin Gem Popup 1");
}

}  // namespace Vellicor::Scenes
