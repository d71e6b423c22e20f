// The in-run offers of a hoverboard and of a paper roll, opened as the pause
// interface when the player has none: the wallet, the count owned, one for
// coins, three for a video, and the close that runs on.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/HoverboardPopupUI.h"
#include "ui/screens/PanelControls.h"
#include "ui/screens/ToiletpaperPopupUI.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::TextAnchor;
using Platform::UIFactory;

// The controls that BuyPopupParts makes, as plain pointers to objects living under the panel. The
// two popups name their count and price fields differently, so each template copies these across
// by hand.
struct Made {
    Platform::Button* close;
    Platform::Text* coins;
    Platform::Text* gems;
    Platform::Button* buy;
    Platform::Button* video;
    Platform::Text* owned;
    Platform::Text* price;
};

// Lays out what both offers share; only the title and the picture differ. It knows neither popup
// type, so a control added here reaches a popup only once both templates below copy it.
Made BuyPopupParts(Platform::GameObject& panel, const char* title, const char* icon) {
    Dim(panel);
    Platform::GameObject* box = Box(panel, 900, 780);
    Title(*box, title, 64, 50);
    Made made{};
    made.coins = IconCount(*box, "Coins", At(0, 1, 50, -150, 300, 60), Icons::kCoin);
    // In the 900 wide box, 640 + 210 ends at 850, which leaves the same 50 on the right as the
    // coins have on the left.
    made.gems = IconCount(*box, "Gems", At(0, 1, 640, -150, 210, 60), Icons::kGem);
    Icon(*box, "Picture", Centred(-90, 80, 170, 170), icon);
    UIFactory::CreateText(*box, "Owned Caption", Centred(110, 110, 220, 50), "YOU HAVE",
                          kSmallText, TextAnchor::MiddleLeft, kMutedText);
    made.owned = UIFactory::CreateText(*box, "Owned", Centred(110, 50, 220, 80), "0", 64,
                                       TextAnchor::MiddleLeft);
    made.owned->font = kBold;
    // Centres at -200 and 200 with a width of 360 span -380 to -20 and 20 to 380: a gap of 40
    // between the two offers, within the box's -450 to 450.
    made.buy = PriceButton(*box, "Coin Buy Button", Centred(-200, -120, 360, 130), Icons::kCoin,
                           "500", kAccent, kDarkText);
    // This label is fixed here: the popups are handed the button but not its text, unlike the coin
    // price.
    made.video = PriceButton(*box, "Video Ad Button", Centred(200, -120, 360, 130), Icons::kVideo,
                             "3 FREE", kFill, kDarkText);
    made.close = UIFactory::CreateButton(*box, "Close Button", Centred(0, -290, 440, 120),
                                         "CLOSE", 52, kSecondary);
    return made;
}

}  // namespace

Platform::Template HoverboardPopupTemplate() {
    return PanelTemplate("Hoverboard Popup", [](Platform::GameObject& panel) {
        // The component goes on before the controls exist, so its fields are filled only after
        // BuyPopupParts returns.
        auto* popup = panel.AddComponent<HoverboardPopupUI>();
        const Made made = BuyPopupParts(panel, "HOVERBOARD", Icons::kHoverboard);
        popup->closeButton = made.close;
        popup->coinCount = made.coins;
        popup->gemCount = made.gems;
        popup->coinBuyButton = made.buy;
        popup->videoAdButton = made.video;
        popup->hoverBoardCount = made.owned;
        // The price is the buy button's own label, which starts as "500" until the popup writes
        // another.
        popup->hoverBoardButtonValueText = ButtonText(made.buy);
    });
}

Platform::Template ToiletpaperPopupTemplate() {
    return PanelTemplate("Toiletpaper Popup", [](Platform::GameObject& panel) {
        auto* popup = panel.AddComponent<ToiletpaperPopupUI>();
        const Made made = BuyPopupParts(panel, "PAPER ROLL", Icons::kRoll);
        popup->closeButton = made.close;
        popup->coinCount = made.coins;
        popup->gemCount = made.gems;
        popup->coinBuyButton = made.buy;
        popup->videoAdButton = made.video;
        popup->toiletPaperCount = made.owned;
        popup->toiletPaperButtonValueText = ButtonText(made.buy);
    });
}

}  // namespace Vellicor::Scenes
