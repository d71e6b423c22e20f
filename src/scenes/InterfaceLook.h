#pragma once

#include <functional>
#include <string>

#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIFactory.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Selectable;
class Text;
}  // namespace Platform

// The interface's look, shared by every panel's template: dark rounded panels
// over a dimmed view, one accent colour for the action that goes on with the
// game, and icons from the one icon set. Sizes are canvas units of the
// 1920 x 1080 reference: body text at least 36 (a thirtieth of the height),
// buttons at least 90 tall (a twelfth).
namespace Vellicor::Scenes::Look {

inline constexpr Platform::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Platform::Color kPanel{0.09f, 0.11f, 0.17f, 0.94f};
inline constexpr Platform::Color kStrip{0.05f, 0.07f, 0.12f, 0.82f};
inline constexpr Platform::Color kPill{0.16f, 0.20f, 0.30f, 1.0f};
inline constexpr Platform::Color kAccent{1.0f, 0.58f, 0.12f, 1.0f};
inline constexpr Platform::Color kSecondary{0.27f, 0.36f, 0.52f, 1.0f};
inline constexpr Platform::Color kDarkText{0.10f, 0.07f, 0.03f, 1.0f};
inline constexpr Platform::Color kMutedText{0.70f, 0.76f, 0.86f, 1.0f};
inline constexpr Platform::Color kTrack{0.20f, 0.22f, 0.30f, 1.0f};
inline constexpr Platform::Color kFill{0.35f, 0.85f, 0.45f, 1.0f};
inline constexpr Platform::Color kXp{0.55f, 0.95f, 0.55f, 1.0f};
inline constexpr Platform::Color kTile{0.96f, 0.95f, 0.90f, 1.0f};
// A badge that calls for a look: a free spin due.
inline constexpr Platform::Color kAlert{0.90f, 0.18f, 0.22f, 1.0f};
inline constexpr const char* kBold = "DejaVuSans-Bold";

// The least sizes that read from across a room.
inline constexpr int kBodyText = 40;
inline constexpr int kSmallText = 36;

inline Platform::UIPlace At(float ax, float ay, float x, float y, float w, float h) {
    return Platform::UIPlace::At({ax, ay}, {x, y}, {w, h});
}
// Centred on the parent's centre, at an offset.
inline Platform::UIPlace Centred(float x, float y, float w, float h) {
    return Platform::UIPlace::At({0.5f, 0.5f}, {x, y}, {w, h});
}

// The canvases are laid out for a phone held upright (a window taller than
// wide, off a TV): 1080 units across instead of 1920, so wide rows stack.
bool Upright();
// The menu header's height in canvas units: two rows upright.
float MenuHeaderHeight();

// A panel's template, stored switched off: its components wake when the UI
// manager first shows it. The root fills the canvas unless placed otherwise.
// The panel joins the focus stack while it is shown (DefaultSelectable): its
// default control, its first active button unless SetDefaultControl names
// another, takes the TV remote's and the keyboard's focus as it opens and
// again when a panel opened over it closes.
Platform::Template PanelTemplate(std::string name, std::function<void(Platform::GameObject&)> build,
                                 const Platform::UIPlace& place = Platform::UIPlace::Fill());
// The same for a strip that stands beside the screens (a header, the
// navigation bar, the run's overlays): it never takes the focus.
Platform::Template BarTemplate(std::string name, std::function<void(Platform::GameObject&)> build,
                               const Platform::UIPlace& place = Platform::UIPlace::Fill());
// Names the control that takes the focus when the panel opens.
void SetDefaultControl(Platform::GameObject& panel, const Platform::Selectable* control);

// A modal panel's backdrop: dims the view and takes every press meant for
// what lies under it.
Platform::Image* Dim(Platform::GameObject& panel);
// The panel's rounded box, centred at (x, y).
Platform::GameObject* Box(Platform::GameObject& panel, float width, float height, float x = 0.0f,
                          float y = 0.0f);
// The box of a menu tab: the room between the header and the navigation bar.
Platform::GameObject* TabBox(Platform::GameObject& panel);
Platform::Text* Title(Platform::GameObject& box, const char* text, int size, float top);
// A horizontal bar: a track with a filled image inside it.
Platform::Image* Bar(Platform::GameObject& parent, const char* name, const Platform::UIPlace& place,
                     float fill);
// A list's vertical scrollbar at `place`, linked to the list and switched
// off while the list fits: a track, its "Sliding Area" and the "Handle" in it.
// The remote's focus can rest on it (its arrows then scroll the list).
Platform::Scrollbar* ListScrollbar(Platform::GameObject& parent, const Platform::UIPlace& place,
                                   Platform::ScrollRect& list);
// An icon of the icon set, untinted.
Platform::Image* Icon(Platform::GameObject& parent, const char* name,
                      const Platform::UIPlace& place, const char* sprite);
// A button with no label of its own: a rounded rectangle that its children dress.
Platform::Button* PlainButton(Platform::GameObject& parent, const char* name,
                              const Platform::UIPlace& place, Platform::Color color);
// A button with an icon above its caption.
Platform::Button* IconButton(Platform::GameObject& parent, const char* name,
                             const Platform::UIPlace& place, const char* sprite,
                             const char* caption, Platform::Color color,
                             Platform::Color captionColor = Platform::Color::white);

// A button that names its price: an icon at its left and, in the child named
// "Text", the price (or what the press gives).
Platform::Button* PriceButton(Platform::GameObject& parent, const char* name,
                              const Platform::UIPlace& place, const char* sprite,
                              const char* text, Platform::Color color,
                              Platform::Color textColor = Platform::Color::white);
// An icon and a count beside it, left-aligned from the place's left edge.
Platform::Text* IconCount(Platform::GameObject& parent, const char* name,
                          const Platform::UIPlace& place, const char* sprite, int fontSize = 46);

}  // namespace Vellicor::Scenes::Look
