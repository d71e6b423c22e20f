#pragma once

#include "ui/screens/ShopUIController.h"

namespace Vellicor {

/*
 * A second shop, which the game does not use: the live one without the store
 * and the rewarded videos. Its pack buttons and its four video offers send
 * their press events and click, and nothing more (an offer stays open); no
 * purchase or video result reaches it. The boosts, the upgrades and the social
 * rewards act in full on the shared save, as the live shop's do. It keeps its
 * own instance, taken when still empty.
 */
class ShopUIController1 : public ShopUIController {
  public:
    static inline ShopUIController1* instance = nullptr;

    void Awake() override {
        if (instance == nullptr)
            instance = this;
        AddButtonEvents();
    }
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }

  protected:
    bool UsesStoreAndVideos() const override { return false; }
};

}  // namespace Vellicor
