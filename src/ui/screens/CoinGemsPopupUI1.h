#pragma once

#include "ui/screens/CoinGemsPopupUI.h"

namespace Vellicor {

/*
 * A second coin and gem popup, which the game does not use: the live one
 * without the purchase service. Its pack buttons send their press events and
 * click but buy nothing, and no purchase result reaches it (its own success
 * steps are the live ones). It keeps its own instance, taken when still empty.
 */
class CoinGemsPopupUI1 : public CoinGemsPopupUI {
  public:
    static inline CoinGemsPopupUI1* instance = nullptr;

    void Awake() override {
        if (instance == nullptr)
            instance = this;
    }
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }

  protected:
    bool RequestsPurchases() const override { return false; }
};

}  // namespace Vellicor
