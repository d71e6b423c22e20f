/*
 * Builds interface objects with their components set up, and returns the component a caller is
 * most likely to go on with. The image and text builders start from CreateRect, which makes the
 * child object and places its rectangle before the visible component is added. A button is built
 * from these two: an image with the control on the same object, and a text as its child.
 */
#include "platform/ui/UIFactory.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

void UIFactory::Apply(RectTransform& rect, const UIPlace& place) {
    // Every field of the place is copied, so nothing of an earlier placement stays.
    // UIPlace::Fill(10) gives anchors (0, 0) and (1, 1) with a size of (-20, -20), which leaves 10
    // on each side.
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
}

Canvas* UIFactory::CreateCanvas(World& world, std::string name, int sortingOrder,
                                Vector2 referenceResolution, float matchWidthOrHeight) {
    GameObject* go = world.CreateGameObject(std::move(name));
    // Added before the canvas, whose rectTransform() then finds this one instead of adding its
    // own.
    go->AddComponent<RectTransform>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* UIFactory::CreateRect(GameObject& parent, std::string name, const UIPlace& place) {
    GameObject* go = parent.CreateChild(std::move(name));
    auto* rect = go->AddComponent<RectTransform>();
    Apply(*rect, place);
    return rect;
}

Image* UIFactory::CreateImage(GameObject& parent, std::string name, const UIPlace& place,
                              Color color, float cornerRadius) {
    RectTransform* rect = CreateRect(parent, std::move(name), place);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

Text* UIFactory::CreateText(GameObject& parent, std::string name, const UIPlace& place,
                            std::string text, int fontSize, TextAnchor alignment, Color color) {
    RectTransform* rect = CreateRect(parent, std::move(name), place);
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    return label;
}

Button* UIFactory::CreateButton(GameObject& parent, std::string name, const UIPlace& place,
                                std::string label, int fontSize, Color color, Color labelColor) {
    // The corner radius is a quarter of the place's height: 40 gives 10. It comes from size.y, not
    // from the laid-out height, so a button placed with Fill() has square corners.
    Image* background = CreateImage(parent, std::move(name), place, color, place.size.y * 0.25f);
    GameObject* go = background->gameObject();
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(background);
    // The label fills the button, so centred text stays in the middle at any button size.
    CreateText(*go, "Label", UIPlace::Fill(), std::move(label), fontSize, TextAnchor::MiddleCenter,
               labelColor);
    return button;
}

}  // namespace Platform
