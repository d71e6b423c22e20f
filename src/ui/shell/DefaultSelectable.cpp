/*
 * Settles which control a panel offers as it opens, then enters the panel in the shared focus
 * stack, and takes it out again as it hides.
 */
#include "ui/shell/DefaultSelectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

Platform::GameObject* DefaultSelectable::FirstActiveButton(const Platform::GameObject& panel) {
    auto* button = panel.GetComponentInChildren<Platform::Button>();
    return button != nullptr ? button->gameObject() : nullptr;
}

void DefaultSelectable::OnEnable() {
    // The button found is stored, so later showings reuse it instead of searching again.
    if (defaultButtonObject == nullptr && autoSelectIfNull)
        defaultButtonObject = FirstActiveButton(*gameObject());
    // Comes after the automatic pick and overrides it, even when nothing is selected.
    if (assignOriginAsDefault && Platform::EventSystem::current != nullptr)
        defaultButtonObject = Platform::EventSystem::current->currentSelectedGameObject();
    if (SelectedUIControlller* focus = SelectedUIControlller::instance)
        focus->AddToSelectableStake(this, false);
}

void DefaultSelectable::OnDisable() {
    if (SelectedUIControlller* focus = SelectedUIControlller::instance)
        focus->RemoveFromSelectableStake(this);
}

void FocusFrame::OnDestroy() {
    if (SelectedUIControlller* focus = SelectedUIControlller::instance)
        focus->FrameGone(gameObject());
}

}  // namespace Vellicor
