#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextAnchor.h"

namespace Platform {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class World;

// Where a new rectangle goes in its parent (see RectTransform).
struct UIPlace {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};

    // The parent's rectangle less `inset` on every side.
    static UIPlace Fill(float inset = 0.0f) {
        return {Vector2::zero, Vector2::one, {0.5f, 0.5f}, Vector2::zero, {-2 * inset, -2 * inset}};
    }
    // A fixed size at one point of the parent (anchor and pivot alike, so
    // (0, 1) hangs the rectangle from the top left corner).
    static UIPlace At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, anchor, position, size};
    }
};

// Builds interface objects the way scenes and templates need them.
class UIFactory {
  public:
    // A root canvas scaled with the window from `referenceResolution`.
    static Canvas* CreateCanvas(World& world, std::string name, int sortingOrder,
                                Vector2 referenceResolution, float matchWidthOrHeight);
    static RectTransform* CreateRect(GameObject& parent, std::string name, const UIPlace& place);
    static Image* CreateImage(GameObject& parent, std::string name, const UIPlace& place,
                              Color color, float cornerRadius = 0.0f);
    static Text* CreateText(GameObject& parent, std::string name, const UIPlace& place,
                            std::string text, int fontSize,
                            TextAnchor alignment = TextAnchor::MiddleCenter,
                            Color color = Color::white);
    // A rounded button with a centred label ("Label") as its child.
    static Button* CreateButton(GameObject& parent, std::string name, const UIPlace& place,
                                std::string label, int fontSize, Color color,
                                Color labelColor = Color::white);
    static void Apply(RectTransform& rect, const UIPlace& place);
};

}  // namespace Platform
