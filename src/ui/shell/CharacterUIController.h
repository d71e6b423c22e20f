#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class RawImage;
class Text;
}  // namespace Platform

namespace Vellicor {

struct Character;

/*
 * The character panel: the showcase's picture of the character at its focus,
 * its name, arrows to browse left and right (each hidden at its end of the
 * row) and one button that selects an owned character or buys a locked one,
 * with coins or, through the purchase service, with money. Every step works
 * on the showcase's focus and catalogue.
 *
 * Coins too few close the panel and open the shop; a character bought with
 * coins is owned but not yet chosen, so the panel stays open for "Select".
 * A money purchase changes nothing until the store confirms it, when the
 * purchase service owns the character and refreshes the caption.
 *
 * A price type the panel cannot sell for (gems, none) shows "<price> Gems" or
 * no button at all, so that no caption is left from the character before.
 */
class CharacterUIController : public Platform::Component {
  public:
    static inline CharacterUIController* instance = nullptr;

    Platform::Text* characterNameText = nullptr;
    Platform::Button* characterPanelCloseButton = nullptr;
    Platform::Button* characterSelectButton = nullptr;  // its first text is the caption
    Platform::Button* leftButton = nullptr;
    Platform::Button* rightButton = nullptr;
    Platform::RawImage* characterPanelImage = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ChangeCharacterInfo();
    void CheckLeftRightButtonAvailable();
    // The argument is ignored (the back key passes false).
    void CharacterPanelCloseButtonAction(bool useless);
    void CharacterSelectButtonAction();
    void CharacterPurchase();
    void CharacterPurchaseCoin();
    void GoToMenu();
    void LeftButtonAction();
    void RightButtonAction();

  private:
    // The catalogue's character at the showcase's focus, if there is one.
    const Character* Focused() const;
    Platform::Text* Caption() const;
};

}  // namespace Vellicor
