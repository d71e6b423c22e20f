#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class Button;
class Image;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

/*
 * The popup that explains a locked vault: the home screen writes the vault's
 * name, picture and unlock condition into it and shows it in place of the
 * home panel; its continue button plays it out and brings the home panel back
 * 0.8 seconds later (which starts the world behind the menu again). The
 * button stays live while it plays out: a second press ends the same way.
 */
class VaultPopupUI : public Platform::Component {
  public:
    Platform::Button* continuePopupButton = nullptr;
    Platform::Text* vaultNameText = nullptr;
    Platform::Image* vaultImage = nullptr;
    // The unlock condition (a text, whatever its name says).
    Platform::Text* vaultDescriptionImage = nullptr;
    std::string retentionVaultSprite;
    std::string levelVaultSprite;
    Platform::UIAnimator* vaultPopUpAnim = nullptr;

    void Awake() override;

    void ContinuePopupButton();

  private:
    Platform::Routine CloseAfterAnimation();
};

}  // namespace Vellicor
