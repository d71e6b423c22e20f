/*
 * Gives a canvas its scale and frame from the window size and an optional CanvasScaler, and keeps
 * it registered with the UI module only while it is switched on.
 */
#include "platform/ui/Canvas.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIModule.h"

namespace Platform {

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>() != nullptr)
            return false;
    }
    return true;
}

float Canvas::ScaleFor(float screenWidth, float screenHeight) const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFor(screenWidth, screenHeight) : 1.0f;
}

float Canvas::scaleFactor() const {
    return ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// Centres the rectangle on the origin, in canvas units. A 1920 x 1080 window at scale 2 gives 960
// x 540 units starting at (-480, -270), and the map puts the origin at pixel (960, 540).
void Canvas::RootFrame(float screenWidth, float screenHeight, Rect& rect, UIAffine& world) const {
    const float scale = ScaleFor(screenWidth, screenHeight);
    const Vector2 size(screenWidth / scale, screenHeight / scale);
    rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    world = UIAffine::TRS({screenWidth * 0.5f, screenHeight * 0.5f}, 0.0f, {scale, scale});
}

void Canvas::OnEnable() {
    module().AddCanvas(this);
}

void Canvas::OnDisable() {
    module().RemoveCanvas(this);
}

}  // namespace Platform
