#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Vellicor {

// A panel's label and buttons may be left out of a scene: both do nothing then.
inline void SetText(Platform::Text* label, const std::string& text) {
    if (label != nullptr)
        label->text = text;
}

inline void SetButtonShown(Platform::Button* button, bool shown) {
    if (button != nullptr)
        button->gameObject()->SetActive(shown);
}

// The label in a button's child named "Text" (its price or its state), if any.
inline Platform::Text* ButtonText(const Platform::Button* button) {
    if (button == nullptr)
        return nullptr;
    Platform::Transform* child = button->transform()->Find("Text");
    return child != nullptr ? child->gameObject()->GetComponent<Platform::Text>() : nullptr;
}

inline void SetButtonText(const Platform::Button* button, const std::string& text) {
    SetText(ButtonText(button), text);
}

}  // namespace Vellicor
