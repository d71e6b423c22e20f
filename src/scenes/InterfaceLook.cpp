/*
 * Assembles the interface's shared parts from UIFactory calls. A template wraps a panel's build
 * function: when it runs, the root gets its RectTransform and place first, then the build function
 * hangs children on it with the helpers below. The composite helpers return the part a caller goes
 * on to change, such as a bar's fill or a count's text, and leave the rest reachable through the
 * hierarchy. Nothing is kept between calls; the window's orientation is read anew whenever a size
 * depends on it.
 */
#include "scenes/InterfaceLook.h"

#include <string>

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/NotchSupport.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor::Scenes::Look {

using Platform::GameObject;
using Platform::UIFactory;
using Platform::UIPlace;

Platform::Template BarTemplate(std::string name, std::function<void(GameObject&)> build,
                               const UIPlace& place) {
    // The false stores the template switched off; a caller may set `active` afterwards, as the
    // leaderboard's rows do. `place` is captured by value because the reference may be to the
    // default argument, which is gone by the time the template runs.
    return {std::move(name), false, [build = std::move(build), place](GameObject& root) {
                // The RectTransform comes before the build function, which may lay out children
                // against it.
                auto* rect = root.AddComponent<Platform::RectTransform>();
                UIFactory::Apply(*rect, place);
                build(root);
            }};
}

Platform::Template PanelTemplate(std::string name, std::function<void(GameObject&)> build,
                                 const UIPlace& place) {
    // Two closures nest here: BarTemplate's places the root, then calls this one, which adds the
    // focus component and only then runs the panel's own build.
    return BarTemplate(
        std::move(name),
        [build = std::move(build)](GameObject& root) {
            // First, so that the panel's default is taken before its own
            // components show or hide its buttons.
            root.AddComponent<DefaultSelectable>();
            build(root);
        },
        place);
}

void SetDefaultControl(GameObject& panel, const Platform::Selectable* control) {
    // A root made by BarTemplate has no DefaultSelectable, so the call does nothing there. Within
    // a PanelTemplate build the component already exists, so this can be called at any point. A
    // null control clears the choice.
    if (auto* stacked = panel.GetComponent<DefaultSelectable>())
        stacked->defaultButtonObject = control != nullptr ? control->gameObject() : nullptr;
}

Platform::Image* Dim(GameObject& panel) {
    return UIFactory::CreateImage(panel, "Dim", UIPlace::Fill(), kDim);
}

GameObject* Box(GameObject& panel, float width, float height, float x, float y) {
    return UIFactory::CreateImage(panel, "Box", Centred(x, y, width, height), kPanel, 40.0f)
        ->gameObject();
}

bool Upright() {
    using Platform::Screen;
    // The TV check comes first and settles the answer: a TV is never upright, whatever orientation
    // the screen reports.
    return !SelectedUIControlller::AmazonTvChecker() && !Screen::IsLandscape(Screen::orientation());
}

float MenuHeaderHeight() {
    return Upright() ? 270.0f : 150.0f;
}

GameObject* TabBox(GameObject& panel) {
    // Under the header, whose top clears a display cut-out as the panel's does.
    panel.AddComponent<NotchSupport>();
    Platform::Image* box = UIFactory::CreateImage(panel, "Box", UIPlace::Fill(), kPanel, 40.0f);
    Platform::RectTransform* rect = box->rectTransform();
    // Offsets from a full stretch: 60 units at each side, 220 at the bottom, and the header plus a
    // 20 unit gap at the top. On a 1920 x 1080 canvas the header is 150, so the box is 1800 wide
    // and 1080 - 220 - 170 = 690 tall. The header's height is read once, here, so turning the
    // window later does not resize a box already built.
    rect->SetOffsetMin({60.0f, 220.0f});
    rect->SetOffsetMax({-60.0f, -(MenuHeaderHeight() + 20.0f)});
    return box->gameObject();
}

Platform::Text* Title(GameObject& box, const char* text, int size, float top) {
    // `top` is a distance down from the box's upper edge, hence the minus sign. The text's height
    // follows its size: 64 gives 96 units.
    Platform::Text* title =
        UIFactory::CreateText(box, "Title", At(0.5f, 1, 0, -top, 1000, size * 1.5f), text, size);
    title->font = kBold;
    return title;
}

Platform::Image* Bar(GameObject& parent, const char* name, const UIPlace& place, float fill) {
    // Half the height as corner radius rounds the ends fully: a bar 22 tall gets 11. The fill uses
    // the same radius to match its track.
    Platform::Image* track = UIFactory::CreateImage(parent, name, place, kTrack, place.size.y / 2);
    Platform::Image* bar = UIFactory::CreateImage(*track->gameObject(), "Fill", UIPlace::Fill(),
                                                  kFill, place.size.y / 2);
    bar->type = Platform::Image::Type::Filled;
    bar->SetFillAmount(fill);
    // Returns the fill, so that callers can set its amount directly; the track is its parent,
    // which is how the level's progress bar reaches it to turn off its presses.
    return bar;
}

Platform::Scrollbar* ListScrollbar(GameObject& parent, const UIPlace& place,
                                   Platform::ScrollRect& list) {
    // The bar is vertical, so its thickness is the width: 24 wide gives a radius of 12.
    const float round = place.size.x / 2;
    Platform::Image* track = UIFactory::CreateImage(parent, "Scrollbar", place, kTrack, round);
    auto* bar = track->gameObject()->AddComponent<Platform::Scrollbar>();
    bar->SetTargetGraphic(track);
    bar->direction = Platform::Scrollbar::Direction::BottomToTop;
    Platform::RectTransform* area =
        UIFactory::CreateRect(*track->gameObject(), "Sliding Area", UIPlace::Fill());
    Platform::Image* handle = UIFactory::CreateImage(*area->gameObject(), "Handle",
                                                     UIPlace::Fill(), kMutedText, round);
    bar->handleRect = handle->rectTransform();
    list.verticalScrollbarVisibility = Platform::ScrollRect::ScrollbarVisibility::AutoHide;
    // Linked last, when the bar has its handle and direction and the list knows when to hide it.
    list.SetVerticalScrollbar(bar);
    return bar;
}

Platform::Image* Icon(GameObject& parent, const char* name, const UIPlace& place,
                      const char* sprite) {
    // White leaves the sprite's own colours unchanged.
    Platform::Image* icon = UIFactory::CreateImage(parent, name, place, Platform::Color::white);
    icon->sprite = sprite;
    // A picture on a control never takes the control's press.
    icon->raycastTarget = false;
    return icon;
}

Platform::Button* PlainButton(GameObject& parent, const char* name, const UIPlace& place,
                              Platform::Color color) {
    // The corner radius is a quarter of the height, so a button 180 tall gets 45. The same image
    // serves as the button's target graphic.
    Platform::Image* background =
        UIFactory::CreateImage(parent, name, place, color, place.size.y * 0.25f);
    auto* button = background->gameObject()->AddComponent<Platform::Button>();
    button->SetTargetGraphic(background);
    return button;
}

Platform::Button* IconButton(GameObject& parent, const char* name, const UIPlace& place,
                             const char* sprite, const char* caption, Platform::Color color,
                             Platform::Color captionColor) {
    Platform::Button* button = PlainButton(parent, name, place, color);
    GameObject& go = *button->gameObject();
    // Proportions follow the height: at 180 the icon is 90 square, set 14.4 below the top edge,
    // and the label sits 10.8 above the bottom. The label's own height stays 50. The home panel
    // finds the children by the names "Icon" and "Label", so renaming either breaks it.
    const float iconSize = place.size.y * 0.5f;
    Icon(go, "Icon", At(0.5f, 1, 0, -place.size.y * 0.08f, iconSize, iconSize), sprite);
    UIFactory::CreateText(go, "Label", At(0.5f, 0, 0, place.size.y * 0.06f, place.size.x, 50),
                          caption, kSmallText, Platform::TextAnchor::MiddleCenter, captionColor);
    return button;
}

Platform::Button* PriceButton(GameObject& parent, const char* name, const UIPlace& place,
                              const char* sprite, const char* text, Platform::Color color,
                              Platform::Color textColor) {
    Platform::Button* button = PlainButton(parent, name, place, color);
    GameObject& go = *button->gameObject();
    const float iconSize = place.size.y * 0.6f;
    // Without a sprite this stays 0 and the text is centred over the whole button. With one, the
    // text is centred in what remains to the icon's right: a button 120 tall has an icon of 72, so
    // the text starts at 92.
    float left = 0.0f;
    if (sprite != nullptr) {
        Icon(go, "Icon", At(0, 0.5f, 20, 0, iconSize, iconSize), sprite);
        left = iconSize + 20;
    }
    Platform::Text* label = UIFactory::CreateText(go, "Text", UIPlace::Fill(), text,
                                                  place.size.y >= 100 ? 44 : kSmallText,
                                                  Platform::TextAnchor::MiddleCenter, textColor);
    label->font = kBold;
    label->rectTransform()->SetOffsetMin({left, 0});
    return button;
}

Platform::Text* IconCount(GameObject& parent, const char* name, const UIPlace& place,
                          const char* sprite, int fontSize) {
    // The icon is a square as tall as the place, and the count takes the remaining width after a
    // gap of 10. A place of 240 x 64 gives a 64 icon and a count 166 wide, shifted 74 to the
    // right. The width must therefore exceed the height by more than 10. Only anchorMin is read,
    // so a stretched place is not supported.
    const float iconSize = place.size.y;
    Icon(parent, (std::string(name) + " Icon").c_str(),
         At(place.anchorMin.x, place.anchorMin.y, place.position.x, place.position.y, iconSize,
            iconSize),
         sprite);
    Platform::Text* count = UIFactory::CreateText(
        parent, name,
        At(place.anchorMin.x, place.anchorMin.y, place.position.x + iconSize + 10,
           place.position.y, place.size.x - iconSize - 10, place.size.y),
        "0", fontSize, Platform::TextAnchor::MiddleLeft);
    count->font = kBold;
    return count;
}

}  // namespace Vellicor::Scenes::Look
