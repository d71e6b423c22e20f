#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"
#include "progress/AbilityType.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

class AbilityUIItem;

/*
 * The power-up row of the in-run HUD: five reusable items, made at the start
 * step from the item template under the interface's ability holder and
 * hidden. Switching a power-up on shows its item (each item is its
 * power-up's timer, see AbilityUIItem); picking up a running power-up again
 * refills its one item. The row sits higher while a banner ad is shown.
 *
 * The pictures of each power-up's item are scene data: sprite names by
 * power-up. A second controller removes itself at creation.
 */
class AbilityController : public Platform::Component {
  public:
    static constexpr int kItems = 5;
    // How far the row moves up while a banner is shown.
    static constexpr float kBannerGap = 150.0f;

    static inline AbilityController* instance = nullptr;

    std::map<AbilityType, std::string> abilityIcons;
    std::map<AbilityType, std::string> iconBgColors;
    std::map<AbilityType, std::string> fillerBackgroundColors;
    std::map<AbilityType, std::string> fillerColors;
    Platform::Template abilityUIItem;
    // Nothing adds to it; the ditch operations empty it.
    std::vector<AbilityUIItem*> liveItems;
    std::array<Platform::GameObject*, kItems> items{};
    Platform::GameObject* item = nullptr;  // the item chosen last
    Platform::Vector3 headerOffsetMax;     // the row's place at the start step

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the power-up's item with its duration, or refills the one shown.
    void InstantiateAbilityInUI(AbilityType abilityType);
    void MakeBannerGap();
    void RemoveBannerGap();
    // Hides every item; their power-ups are not ended (the next run's reset does that).
    void DeactiveAllLiveItem();

    // Nothing calls these.
    void DitchLiveItem(AbilityUIItem* liveItem);
    void DitchAllLiveItem();
    void TestCases();
    void TestMethod();

    // The shown item of a power-up, or nullptr.
    AbilityUIItem* ShownItemOf(AbilityType abilityType) const;

  private:
    // The interface's holder of the items; the row itself until the interface wakes.
    Platform::Transform* Holder() const;
    static const std::string& SpriteOf(const std::map<AbilityType, std::string>& sprites,
                                       AbilityType abilityType);
};

}  // namespace Vellicor
