/*
 * Builds a modal yes-or-no sheet and passes the player's choice to a stored callback. Awake
 * creates the widgets once and leaves them hidden; enabling and disabling register and withdraw
 * the panel as the purchasing service's view. AskToConfirm stores the callback, fills in the texts
 * and shows the sheet, and both buttons end in Answer. A question is open while `answer_` is set,
 * and it is emptied before the callback runs.
 */
#include "platform/ui/PurchaseConfirmPanel.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace Platform {

namespace {

constexpr const char* kBold = "DejaVuSans-Bold";
const Color kDim(0.0f, 0.0f, 0.0f, 0.6f);
const Color kSheet(0.97f, 0.97f, 0.98f, 1.0f);
const Color kInk(0.12f, 0.13f, 0.16f, 1.0f);
const Color kQuiet(0.38f, 0.40f, 0.45f, 1.0f);
const Color kBuy(0.13f, 0.55f, 0.33f, 1.0f);
const Color kCancel(0.55f, 0.57f, 0.62f, 1.0f);

}  // namespace

void PurchaseConfirmPanel::Awake() {
    UIBehaviour::Awake();
    // The dim layer takes every press, so nothing under the sheet is pressed.
    Image* dim = UIFactory::CreateImage(*gameObject(), "Purchase Confirm", UIPlace::Fill(), kDim);
    // The sheet and its contents are built beneath this object, so switching it on or off shows or
    // hides all of them.
    panel_ = dim->gameObject();
    Image* sheet = UIFactory::CreateImage(*panel_, "Sheet",
                                          UIPlace::At({0.5f, 0.5f}, Vector2::zero, {1100, 640}),
                                          kSheet, 36.0f);
    GameObject& body = *sheet->gameObject();
    UIFactory::CreateText(body, "Store", UIPlace::At({0.5f, 1}, {0, -40}, {1000, 60}),
                          "Local test store", 34, TextAnchor::MiddleCenter, kQuiet);
    title_ = UIFactory::CreateText(body, "Title", UIPlace::At({0.5f, 1}, {0, -110}, {1000, 80}), "",
                                   56, TextAnchor::MiddleCenter, kInk);
    title_->font = kBold;
    description_ = UIFactory::CreateText(body, "Description",
                                         UIPlace::At({0.5f, 1}, {0, -200}, {1000, 70}), "", 36,
                                         TextAnchor::MiddleCenter, kQuiet);
    price_ = UIFactory::CreateText(body, "Price", UIPlace::At({0.5f, 1}, {0, -285}, {1000, 80}), "",
                                   64, TextAnchor::MiddleCenter, kInk);
    price_->font = kBold;
    UIFactory::CreateText(body, "Nothing Charged", UIPlace::At({0.5f, 1}, {0, -370}, {1000, 60}),
                          "Nothing is charged: this store is a local stand-in.", 34,
                          TextAnchor::MiddleCenter, kBuy);
    // Both click handlers hold a bare `this`, so the buttons must not outlive the component.
    UIFactory::CreateButton(body, kCancelButtonName, UIPlace::At({0.5f, 0}, {-240, 60}, {400, 130}),
                            "Cancel", 46, kCancel)
        ->onClick.Add([this] { Answer(false); });
    UIFactory::CreateButton(body, kBuyButtonName, UIPlace::At({0.5f, 0}, {240, 60}, {400, 130}),
                            "Buy", 46, kBuy)
        ->onClick.Add([this] { Answer(true); });
    panel_->SetActive(false);
}

void PurchaseConfirmPanel::OnEnable() {
    PurchasingService::SetConfirmView(this);
}

void PurchaseConfirmPanel::OnDisable() {
    // Another panel may have registered since; its registration must survive this one's switching
    // off.
    if (PurchasingService::confirmView() == this)
        PurchasingService::SetConfirmView(nullptr);
    // The question goes with the panel: the player did not buy.
    if (std::function<void(bool)> answer = std::move(answer_)) {
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
        answer_ = nullptr;
        answer(false);
    }
}

bool PurchaseConfirmPanel::isShowing() const {
    return panel_ != nullptr && panel_->activeSelf();
}

// Needs Awake to have run, as the text pointers are used unchecked. A question still open is
// refused before the new callback is stored; the other way round, the new callback would receive
// that refusal.
void PurchaseConfirmPanel::AskToConfirm(const Product& product, std::function<void(bool)> answer) {
    if (answer_)
        Answer(false);  // one question at a time; the store asks one anyway
    answer_ = std::move(answer);
    title_->text = product.metadata.localizedTitle.empty() ? product.definition.id
                                                           : product.metadata.localizedTitle;
    description_->text = product.metadata.localizedDescription;
    price_->text = product.metadata.localizedPriceString;
    panel_->SetActive(true);
}

void PurchaseConfirmPanel::Answer(bool buy) {
    // Taken out of the member first, so a callback that asks the next question can store its own
    // answer without this call wiping it.
    std::function<void(bool)> answer = std::move(answer_);
    answer_ = nullptr;
    // Hidden before the callback runs; hiding afterwards would close a question the callback had
    // just opened.
    if (panel_ != nullptr && panel_->activeSelf())
        panel_->SetActive(false);
    if (answer)
        answer(buy);
}

}  // namespace Platform
