#pragma once

#include <functional>

#include "platform/services/Purchasing.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {

class Button;
class GameObject;
class Text;

/*
 * The store stand-in's confirm panel, as a phone's store sheet would ask: the
 * product's title, description and price, the words that nothing is charged,
 * and two buttons, "Buy Now" (buys) and "Cancel Purchase" (the player
 * cancelled). Put it on a canvas above the game's. While switched on it is
 * the store's confirm view; switched off with a question open, it cancels it.
 */
class PurchaseConfirmPanel : public UIBehaviour, public PurchaseConfirmView {
  public:
    static constexpr const char* kBuyButtonName = "Buy Now";
    static constexpr const char* kCancelButtonName = "Cancel Purchase";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void AskToConfirm(const Product& product, std::function<void(bool)> answer) override;

    bool isShowing() const;
    GameObject* panel() const { return panel_; }
    const Text* title() const { return title_; }
    const Text* price() const { return price_; }

  private:
    void Answer(bool buy);

    GameObject* panel_ = nullptr;
    Text* title_ = nullptr;
    Text* description_ = nullptr;
    Text* price_ = nullptr;
    std::function<void(bool)> answer_;
};

}  // namespace Platform
