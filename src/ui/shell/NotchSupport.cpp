#include "ui/shell/NotchSupport.h"

#include "platform/app/Screen.h"
#include "platform/ui/RectTransform.h"

void NotchSupport::Start() {
    // The unsafe height, top and bottom together, in pixels: applied to the
    // offsets as it is, without scaling to canvas units.
    const float inset =
        static_cast<float>(Platform::Screen::height()) - Platform::Screen::safeAreaHeight();
    if (inset == 0.0f)
        return;
    auto* rect = GetComponent<Platform::RectTransform>();
    if (rect == nullptr)
        return;
    const Platform::Vector2 min = rect->offsetMin();
    const Platform::Vector2 max = rect->offsetMax();
    rect->SetOffsetMin(Platform::Vector2(min.x, 0.0f));
    rect->SetOffsetMax(Platform::Vector2(0.0f, max.y - (inset + safetyArea)));
}
