/*
 * Creates one short-lived text object per listed font and moves it to the spawn position,
 * converting that position into the parent's anchored coordinates.
 */
#include "ui/shell/ForAutoFontCaching.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vellicor {

namespace {

// Puts the rectangle's pivot at `position` (window pixels), whatever its
// parent's place: its point anchor plus the offset that reaches there.
void PlaceInWorld(Platform::RectTransform& rect, Platform::Vector3 position) {
    const Platform::RectTransform* parent = rect.parentRect();
    if (parent == nullptr) {
        rect.anchoredPosition = {position.x, position.y};
        return;
    }
    const Platform::Vector2 target = parent->WorldToLocalPoint({position.x, position.y});
    const Platform::Rect area = parent->rect();
    // The anchor point in the parent's local space. If the area starts at x -960 and is 1920 wide,
    // an anchorMin.x of 0.5 lies at 0, and a target of -5960 needs an offset of -5960; with an
    // anchorMin.x of 0 the anchor lies at -960 and the offset is -5000.
    const Platform::Vector2 anchor{area.x + area.width * rect.anchorMin.x,
                                   area.y + area.height * rect.anchorMin.y};
    rect.anchoredPosition = target - anchor;
}

}  // namespace

void ForAutoFontCaching::AutoFontCache() {
    if (fonts.empty())
        return;
    for (const std::string& font : fonts) {
        Platform::GameObject* holder = Platform::Instantiate(
            fontHolder, uiParentObject != nullptr ? uiParentObject->transform() : nullptr);
        if (auto* rect = holder->GetComponent<Platform::RectTransform>())
            PlaceInWorld(*rect, spawnPosition);
        if (auto* text = holder->GetComponent<Platform::Text>())
            text->font = font;
        Platform::Destroy(holder, kHolderSeconds);
    }
}

}  // namespace Vellicor
