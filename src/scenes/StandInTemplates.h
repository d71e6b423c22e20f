#pragma once

#include <functional>
#include <string>

#include "platform/core/Template.h"
#include "ui/shell/StandInPanel.h"

namespace Platform {
class GameObject;
}

namespace Vellicor::Scenes {

// A menu tab whose screen comes later: its title and its symbol in the room
// between the header and the navigation bar. `made` runs on the new panel.
Platform::Template StandInTab(std::string name, const char* title, const char* icon,
                              std::function<void(Platform::GameObject&)> made = {});

// A popup whose screen comes later: its title, a picture and its "Close Button".
Platform::Template StandInPopup(std::string name, const char* title, const char* icon,
                                StandInPanel::Kind kind);

}  // namespace Vellicor::Scenes
