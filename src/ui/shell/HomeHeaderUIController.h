#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The menu's currency header: coins, gems, the best score, hoverboards and
 * paper rolls from the save, in short form, and two shortcuts into the shop
 * (coins and gems: the store tab; hoverboards and rolls: the boosts tab).
 * Every screen that changes one of the five counters calls
 * RefreshHomeHeaderUI afterwards. While a popup covers the home panel the
 * shortcuts are unwired and dead and their plus badges hidden; each removal
 * is paired with one later add, so a shortcut carries one listener at a time.
 */
class HomeHeaderUIController : public Platform::Component {
  public:
    static inline HomeHeaderUIController* instance = nullptr;

    Platform::Button* coinGemShopButton = nullptr;
    Platform::Button* hoverboardToiletPaperShopButton = nullptr;
    Platform::Text* totalCoinCountText = nullptr;
    Platform::Text* totalGemCountText = nullptr;
    Platform::Text* highScoreText = nullptr;
    Platform::Text* totalHoverboardText = nullptr;
    Platform::Text* totalToiletPaperText = nullptr;
    Platform::GameObject* coinGemsPlus = nullptr;
    Platform::GameObject* hoverRollsPlus = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshHomeHeaderUI();
    void AddCoinGemHoverRollButtonListener();
    void RemoveCoinGemHoverRollButtonListener();
    void CoinGemShopButtonPressed();
    void HoverboardPaperShopButtonPressed();

    // The header's refresh when it has been shown once; a header never shown
    // refreshes itself when it first starts.
    static void Refresh() {
        if (instance != nullptr)
            instance->RefreshHomeHeaderUI();
    }
};

}  // namespace Vellicor
