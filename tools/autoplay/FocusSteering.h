#pragma once

#include <optional>

#include "platform/input/KeyCode.h"

namespace Platform {
class GameObject;
class Selectable;
class World;
}  // namespace Platform

namespace Autoplay {

/*
 * The way a TV remote's arrows lead the focus from one control to another:
 * from the control holding the focus, each arrow goes where the interface's
 * own navigation takes it, and the shortest run of arrows to the wanted
 * control is searched across the controls a player can reach now. The
 * arrow to press first, or none when no run of arrows gets there (from no
 * focus at all the first arrow only shows the focus, so any one will do).
 */
class FocusSteering {
  public:
    // The control the focus frame is on now: the event system's selection,
    // which the frame follows.
    static Platform::GameObject* Focused();
    static std::optional<Platform::KeyCode> FirstArrow(Platform::World& world,
                                                       const Platform::Selectable& from,
                                                       const Platform::Selectable& to);

    // Arrows searched for at most: a screen's controls lie a few steps apart.
    static constexpr int kMostArrows = 24;
};

}  // namespace Autoplay
