#pragma once

#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "progress/GiftData.h"

namespace Vellicor {

/*
 * Holds the vaults' gift sets for the home screen. Each one created takes the
 * instance over, also from one stored before.
 *
 * The two random draws below have no caller in the game: a number below
 * min(level, 500) / 25 + 3, so 0 to 2 for levels 1 to 24 and 0 to 22 from
 * level 500 on.
 */
class LevelGiftController : public Platform::Component {
  public:
    static inline LevelGiftController* instance = nullptr;

    // A scene value may set it; otherwise "Gift Data" is loaded.
    std::shared_ptr<const GiftData> scriptableGiftData;

    void Awake() override;
    void OnDestroy() override;

    static int LevelGiftNumber(int levelNo);
    static std::array<int, 3> LevelCompleteGift(int levelNo);
};

}  // namespace Vellicor
