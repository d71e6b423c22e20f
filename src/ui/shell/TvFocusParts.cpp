/*
 * Keeps the remote's selection on controls that can be seen. One component claims the selection
 * for the home panel, one switches scrolled-out buttons off, and one enables a canvas on a TV.
 */
#include "ui/shell/TvFocusParts.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void SetDefaultButton::OnEnable() {
    SelectedUIControlller* focus = SelectedUIControlller::instance;
    UIManager* ui = UIManager::instance;
    Platform::GameObject* holder = Platform::GameObject::Find("EventSystem");
    auto* events = holder != nullptr ? holder->GetComponent<Platform::EventSystem>() : nullptr;
    if (focus == nullptr || ui == nullptr || events == nullptr) {
        Platform::Log::Error("SetDefaultButton: the event system was not found");
        return;
    }
    // The null test matters: with no top panel and no home panel the two would compare equal.
    if (focus->ReturnTopPanel() == ui->HomeStuff && ui->HomeStuff != nullptr)
        events->SetSelectedGameObject(gameObject());
}

void ScrollFixForTv::Start() {
    if (scrollRect != nullptr)
        scrollRect->onValueChanged.Add(this, &ScrollFixForTv::CheckIfInteractible);
    // Start and OnEnable split the work by isOnEnable, so the list is gathered by one of them, not
    // both.
    if (!isOnEnable) {
        Gather();
        CheckIfInteractible(Platform::Vector2::zero);
    }
}

void ScrollFixForTv::OnEnable() {
    if (isOnEnable) {
        Gather();
        CheckIfInteractible(Platform::Vector2::zero);
    }
}

void ScrollFixForTv::Gather() {
    // Emptied first, so buttons from an earlier enable do not linger.
    buttons.clear();
    if (content != nullptr)
        content->GetComponentsInChildren<Platform::Button>(buttons);
}

void ScrollFixForTv::CheckIfInteractible(Platform::Vector2 /*position*/) {
    if (mask == nullptr || scrollRect == nullptr)
        return;
    const auto* view = scrollRect->GetComponent<Platform::RectTransform>();
    if (view == nullptr)
        return;
    // The mask's rectangle in the scroll view's own space; edges inclusive at
    // the minimum and exclusive at the maximum.
    const Platform::Rect area = mask->rect();
    // Both corners and the button's point are brought into one space, which makes them comparable.
    const Platform::Vector2 low = view->WorldToLocalPoint(mask->LocalToWorldPoint(area.min()));
    const Platform::Vector2 high = view->WorldToLocalPoint(mask->LocalToWorldPoint(area.max()));
    for (Platform::Button* b : buttons) {
        if (b == nullptr)
            continue;
        const Platform::Vector2 at = view->WorldToLocalPoint(b->rectTransform()->worldPosition());
        // With low.y at -300 and high.y at 300, a button at -300 stays on and one at 300 goes off.
        b->interactable = at.x >= low.x && at.x < high.x && at.y >= low.y && at.y < high.y;
    }
}

void TV_UI_Selector::Awake() {
    if (auto* canvas = GetComponent<Platform::Canvas>())
        canvas->SetEnabled(SelectedUIControlller::AmazonTvChecker());
}

}  // namespace Vellicor
