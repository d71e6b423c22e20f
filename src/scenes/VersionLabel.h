#pragma once

namespace Platform {
class GameObject;
class Text;
struct UIPlace;
}  // namespace Platform

namespace Vellicor::Scenes {

// A small muted label under `panel`, set to the right, that shows "Version "
// and the application's version from its start, for the settings or the home
// panel to carry.
Platform::Text* BuildVersionLabel(Platform::GameObject& panel, const Platform::UIPlace& place);

}  // namespace Vellicor::Scenes
