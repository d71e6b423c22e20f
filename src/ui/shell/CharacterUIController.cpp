/*
 * Draws the character at the showcase's focus and turns presses into browsing, selecting, buying
 * or leaving. The controller stores no current character: its methods ask Focused() again, so
 * after an arrow has moved the showcase a redraw is enough to bring the name, caption and arrows
 * into line. Ownership is read from the saved list of unlocked ids, which a coin purchase extends
 * here. Selecting, closing and falling short of coins all end in GoToMenu, which hands the screen
 * back to the home controls.
 */
#include "ui/shell/CharacterUIController.h"
#include <algorithm>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/CharacterIdentifier.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "runner/InputManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/PurchaseManager.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/ShowcaseManager.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

void SetShown(Platform::Button* button, bool shown) {
    if (button != nullptr)
        button->gameObject()->SetActive(shown);
}

// Ownership goes by id, not by place in the catalogue, so reordering the catalogue does not change
// who is owned. Without a save manager nobody counts as owned and the caption falls back to the
// price.
bool Owned(const Character& c) {
    if (GameDataManager::instance == nullptr)
        return false;
    const auto& owned = GameDataManager::instance->gameData.unlockedCharacterIDs;
    return std::find(owned.begin(), owned.end(), c.uniqueId) != owned.end();
}

}  // namespace

void CharacterUIController::Awake() {
    // The first controller to wake keeps the role. OnDestroy clears the pointer only when it is
    // its own, so a duplicate that goes away leaves the first one registered.
    if (instance == nullptr)
        instance = this;
    if (characterPanelCloseButton != nullptr)
        characterPanelCloseButton->onClick.Add([this] { CharacterPanelCloseButtonAction(false); });
    if (characterSelectButton != nullptr)
        characterSelectButton->onClick.Add(this,
                                           &CharacterUIController::CharacterSelectButtonAction);
    if (leftButton != nullptr)
        leftButton->onClick.Add(this, &CharacterUIController::LeftButtonAction);
    if (rightButton != nullptr)
        rightButton->onClick.Add(this, &CharacterUIController::RightButtonAction);
    // The purchase service refreshes the caption once the store has confirmed
    // a bought character.
    PurchaseManager::SetGrantHandler(PurchaseManager::Grant::CharacterInfo, this,
                                     [this](int) { ChangeCharacterInfo(); });
}

void CharacterUIController::OnDestroy() {
    // The handler captured `this` in Awake; left in place, a purchase confirmed later would call
    // into a destroyed controller.
    PurchaseManager::ClearGrantHandler(PurchaseManager::Grant::CharacterInfo, this);
    if (instance == this)
        instance = nullptr;
}

void CharacterUIController::OnEnable() {
    if (SelectedUIControlller::AmazonTvChecker()) {
        InputManager::SubscribeSingleMethodToBackButton(
            this, &CharacterUIController::CharacterPanelCloseButtonAction);
    }
    // Redrawn at each showing, because the focus belongs to the showcase and can move while this
    // panel is hidden.
    ChangeCharacterInfo();
    CheckLeftRightButtonAvailable();
    ShowcaseManager* showcase = ShowcaseManager::instance;
    if (characterPanelImage != nullptr && showcase != nullptr && showcase->renderTexture != nullptr)
        characterPanelImage->texture = showcase->renderTexture->name();
}

const Character* CharacterUIController::Focused() const {
    const ShowcaseManager* showcase = ShowcaseManager::instance;
    if (showcase == nullptr || showcase->characterIdentifier == nullptr)
        return nullptr;
    const auto& characters = showcase->characterIdentifier->characters;
    // The cast turns a negative focus into a huge number, so the one comparison below rejects both
    // ends: among 5 characters, 5 and -1 both give null. The result points into the showcase's own
    // list and is meant for use at once, not for keeping.
    const auto focus = static_cast<std::size_t>(showcase->FocusIndex());
    return focus < characters.size() ? &characters[focus] : nullptr;
}

// The `true` includes inactive objects in the search. ChangeCharacterInfo looks the caption up
// before it shows the button again, so the text must be found while the button is still hidden.
Platform::Text* CharacterUIController::Caption() const {
    return characterSelectButton != nullptr
               ? characterSelectButton->gameObject()->GetComponentInChildren<Platform::Text>(true)
               : nullptr;
}

void CharacterUIController::ChangeCharacterInfo() {
    const Character* c = Focused();
    if (c == nullptr)
        return;
    if (characterNameText != nullptr)
        characterNameText->text = c->inGameName;
    Platform::Text* caption = Caption();
    bool buyable = true;
    std::string text;
    // Ownership is tested before the price, so an owned character reads "Select" whatever its
    // price type. A locked one priced at 500 coins reads "500 Coins" until its id enters the list.
    if (Owned(*c)) {
        text = "Select";
    } else if (c->priceType == PriceType::Money) {
        text = "$" + Platform::ToText(c->price);
    } else if (c->priceType == PriceType::Coin) {
        text = std::to_string(c->priceCoin) + " Coins";
    } else if (c->priceType == PriceType::Gem) {
        // Nothing sells for gems yet; the price shows all the same, so that
        // the caption of the character before does not stay.
        text = std::to_string(c->priceGem) + " Gems";
    } else {
        buyable = false;  // no price at all: nothing to press
    }
    // Set in both directions, since the character before may have hidden the button. Without a
    // price the old text stays on the button, but out of sight.
    SetShown(characterSelectButton, buyable);
    if (caption != nullptr && buyable)
        caption->text = text;
}

// On a TV the remote's focus must never rest on a hidden arrow.
void CharacterUIController::CheckLeftRightButtonAvailable() {
    const ShowcaseManager* showcase = ShowcaseManager::instance;
    const bool left = showcase != nullptr && showcase->isLeftAvailable;
    const bool right = showcase != nullptr && showcase->isRightAvailable;
    SetShown(leftButton, left);
    SetShown(rightButton, right);
    // One hidden arrow is enough to move the selection to the select button, and it becomes the
    // panel's default too, so the focus stack returns there. With both arrows shown the selection
    // stays where it is and the same arrow can be pressed again.
    if ((!left || !right) && characterSelectButton != nullptr) {
        if (auto* stacked = GetComponent<DefaultSelectable>())
            stacked->defaultButtonObject = characterSelectButton->gameObject();
        SelectedUIControlller::UpdatedSelectionToEventSystem(characterSelectButton->gameObject());
    }
}

void CharacterUIController::LeftButtonAction() {
    if (ShowcaseManager::instance != nullptr)
        ShowcaseManager::instance->GoLeft();
    // The redraws come after the move, because they read the focus and the two availability flags
    // that the showcase holds then.
    ChangeCharacterInfo();
    CheckLeftRightButtonAvailable();
}

void CharacterUIController::RightButtonAction() {
    if (ShowcaseManager::instance != nullptr)
        ShowcaseManager::instance->GoRight();
    ChangeCharacterInfo();
    CheckLeftRightButtonAvailable();
}

void CharacterUIController::CharacterSelectButtonAction() {
    Click();
    const Character* c = Focused();
    if (c == nullptr)
        return;
    // A character from Focused() implies a showcase, which is why its instance is used unchecked
    // from here on.
    if (Owned(*c)) {
        // Choosing the one already in play only closes the panel.
        ShowcaseManager::instance->SelectShowcasedCharacter();
        ShowcaseManager::instance->CloseShowcase();
        GoToMenu();
        return;
    }
    // A character priced in gems matches neither branch, so its press makes only the click sound.
    if (c->priceType == PriceType::Money)
        CharacterPurchase();
    else if (c->priceType == PriceType::Coin)
        CharacterPurchaseCoin();
}

// The panel stays as it is: the purchase service owns the character and
// refreshes the caption when the store confirms.
void CharacterUIController::CharacterPurchase() {
    const Character* c = Focused();
    if (c == nullptr)
        return;
    AnalyticsManager::LogEvent("Button_Pressed____FullCharacter_" + c->uniqueId);
    if (PurchaseManager::instance != nullptr)
        PurchaseManager::instance->Purchase_Characters(c->sku,
                                                       ShowcaseManager::instance->FocusIndex());
}

// Bought, not chosen: the panel stays open for "Select".
void CharacterUIController::CharacterPurchaseCoin() {
    const Character* c = Focused();
    GameDataManager* save = GameDataManager::instance;
    if (c == nullptr || save == nullptr)
        return;
    GameData& data = save->gameData;
    // Checked before anything changes. An exact balance is enough: at a price of 500, 500 coins
    // buy and 499 lead to the shop.
    if (Ledger::Amount(Currency::Coins) < c->priceCoin) {
        // Closing comes first: GoToMenu switches the home controls back on, and done afterwards it
        // would do so over the opened shop.
        CharacterPanelCloseButtonAction(false);
        if (UIManager::instance != nullptr)
            UIManager::instance->ShopButtonPressed(false);
        return;
    }
    // The id goes in before the redraw, which then finds the character owned and writes "Select".
    data.unlockedCharacterIDs.push_back(c->uniqueId);
    ChangeCharacterInfo();
    Ledger::Change(Currency::Coins, -c->priceCoin, LedgerReason::CharacterBought);
    // Saved after both the unlock and the payment, so that this write holds the two together. The
    // header follows the payment for the same reason: it shows the new balance.
    save->SaveGameData();
    HomeHeaderUIController::Refresh();
}

void CharacterUIController::CharacterPanelCloseButtonAction(bool /*useless*/) {
    Click();
    if (ShowcaseManager::instance != nullptr)
        ShowcaseManager::instance->CloseShowcase();
    GoToMenu();
}

void CharacterUIController::GoToMenu() {
    if (UIManager::instance != nullptr)
        UIManager::instance->uIPopupState = UIPopupState::MainMenuPopup;
    // Undoes what HomeUIController::OpenPanel did when this panel was opened; the panel itself
    // goes last, once the home controls are back.
    HomeUIController::BackFromPanel();
    gameObject()->SetActive(false);
}

}  // namespace Vellicor
