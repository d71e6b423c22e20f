#pragma once

#include <string>

#include "platform/core/GameObject.h"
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

}  // namespace Vellicor
