#pragma once

namespace Platform {
class GameObject;
}

namespace Vellicor {
class UIManager;
}

namespace Vellicor::Scenes {

// The in-run power-up row at the bottom left of `canvas` (the interface's
// ability holder), with its item template and the pictures of each
// power-up's item. The pictures are sprite names: "Magnet", "Jetpack", "2X",
// "Boots" and "Hoverboard" for the icons, "Ability Icon Background",
// "Ability Bar Background" and "Ability Bar" for the rest; until their
// pictures are drawn each item is a rounded square with the icon's name.
void BuildAbilityRow(Platform::GameObject& canvas, UIManager& ui);

// The shop's stand-in under the menu canvas: a Store tab that says the packs
// are to come, and a close button.
void BuildShopStandIn(Platform::GameObject& canvas);

}  // namespace Vellicor::Scenes
