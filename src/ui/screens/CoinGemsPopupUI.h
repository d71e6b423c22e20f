#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The small store on the in-run canvas that a spend falling short opens: the
 * coin packs from a boost offer or a mission's coin skip, the gem packs from
 * the continue panel or a mission's gem skip. The screen context
 * (UIManager::uIPopupState), set by the opener, chooses the packs shown,
 * the purchase results it takes and where its close returns. A completed
 * purchase is granted through the gift popup queue; the popup stays open.
 */
class CoinGemsPopupUI : public Platform::Component {
  public:
    static inline CoinGemsPopupUI* instance = nullptr;

    Platform::Button* closeButton = nullptr;
    Platform::Text* coinCount = nullptr;
    Platform::Text* gemCount = nullptr;
    // One button per pack, index = pack number from 0; each has a child "Text"
    // for its price.
    std::vector<Platform::Button*> coinPackButton;
    std::vector<Platform::Button*> gemPackButton;
    std::vector<Platform::Text*> coinPackCountText;
    std::vector<Platform::Text*> gemPackCountText;
    Platform::GameObject* coinPack = nullptr;
    Platform::GameObject* gemPack = nullptr;
    // The packs' product ids, whatever the names say.
    std::array<std::string, 6> coinPackPriceText;
    std::array<std::string, 6> gemPackPriceText;

    CoinGemsPopupUI();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RefreshCoinGemCount();
    void RefreshCoinValues();
    void RefreshGemValues();
    void CoinPackButtonAction(int buttonNumber);
    void GemPackButtonAction(int buttonNumber);
    // The purchase results in the in-run and mission contexts.
    void CoinPackPurchaseSuccessInGame(int buttonNumber);
    void GemPackPurchaseSuccessInGame(int buttonNumber);
    void CloseButtonPressed();

  protected:
    // The second popup sells nothing: its pack buttons only say they were pressed.
    virtual bool RequestsPurchases() const { return true; }
};

}  // namespace Vellicor
