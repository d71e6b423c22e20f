#pragma once

#include "ui/shell/HomeUIController.h"

namespace Vellicor {

/*
 * A home panel for TV devices, which the game does not use: the live one
 * without the cross-promotion, whose remove-ads button shows on every device
 * but a TV (past the first level, removed ads or not) and buys nothing, whose
 * remote-help button shows on a TV past the first level, and whose character
 * button closes the menu without opening a panel in its place. It keeps its
 * own instance; a remove-ads purchase reports to the live panel only.
 */
class HomeUIController1 : public HomeUIController {
  public:
    static inline HomeUIController1* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void HideRemoveAdForTV();
    void CharacterPanelButtonPressed() override;
    void RemoveAdsButtonPressed() override;

  protected:
    bool HasCrossPromotion() const override { return false; }
    void ShowRemoveAdButton() override { HideRemoveAdForTV(); }
    void ShowControllerInfoButton() override;
};

}  // namespace Vellicor
