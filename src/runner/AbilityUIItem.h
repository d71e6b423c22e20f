#pragma once

#include <string>

#include "platform/core/Component.h"
#include "progress/AbilityType.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * One item of the power-up row in the in-run HUD, and the power-up's timer: a
 * shown item drains its bar by frame time x the world's speed factor over its
 * total time, holds while the game is paused, and when the bar is empty (or
 * its power-up has already ended another way: a flight over, a board gone)
 * switches its power-up off and hides itself. An end step that fails leaves
 * the item shown, so the same end is tried again next frame.
 *
 * A total time of 0 or less (a power-up without an upgrade set) counts as an
 * empty bar at once: the bar never divides by it.
 */
class AbilityUIItem : public Platform::Component {
  public:
    Platform::Image* Icon = nullptr;
    Platform::Image* IconBackground = nullptr;
    Platform::Image* uiFillerBackground = nullptr;
    Platform::Image* uiFiller = nullptr;  // filled to the time left, 1 full
    Platform::Text* countText = nullptr;
    // The icon's name written over it, while the icon pictures are not drawn yet.
    Platform::Text* iconCaption = nullptr;
    AbilityType thisAbility = AbilityType::Unset;
    float totalTime = 0.0f;

    void Initialized(AbilityType ability, const std::string& icon, const std::string& iconBg,
                     const std::string& fillerBG, const std::string& filler, float time,
                     const std::string& itemAmount);
    // The bar full again, with the time it has.
    void UpdateData();
    // Room in its pictures' and texts' names for `length` characters, so that
    // showing a power-up in a run allocates nothing.
    void ReserveNames(std::size_t length);

    void OnEnable() override;
    void Update() override;

    float fillAmount() const;

  private:
    // The power-up's end, if it is due; false when it is not or when it failed.
    bool EndIfDue(bool empty);
};

}  // namespace Vellicor
