#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Vellicor {

// The shop, standing in until its screens come: the Store tab that an upgrade
// the player cannot buy opens, so that coins can be bought, and a close
// button. The tab's packs, the Boosts and Rewards tabs and the TV layout come
// with the shop itself.
class ShopUIController : public Platform::Component {
  public:
    static inline ShopUIController* instance = nullptr;

    Platform::GameObject* shopPanel = nullptr;
    Platform::GameObject* storePanel = nullptr;
    Platform::Button* closeButton = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the shop at its Store tab; the click sounds only when asked.
    void StoreButtonAction(bool buttonSound);
    void CloseButtonAction();
};

}  // namespace Vellicor
