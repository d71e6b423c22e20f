#pragma once

#include "ui/shell/HomeUIController.h"

namespace Vellicor::Old {

/*
 * An older home panel, which the game does not use: the live one without the
 * cross-promotion (six buttons, no promotion slot read or saved). It keeps its
 * own instance, and a remove-ads purchase reports to the live panel only.
 */
class HomeUIController : public Vellicor::HomeUIController {
  public:
    static inline HomeUIController* instance = nullptr;

    void Awake() override {
        instance = this;
        AddButtonEvents();
    }
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }

  protected:
    bool HasCrossPromotion() const override { return false; }
};

}  // namespace Vellicor::Old
