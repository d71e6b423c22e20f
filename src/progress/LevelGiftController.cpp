/*
 * Keeps a shared pointer to the newest component, loads the gift data when the scene gave none,
 * and draws random gift numbers from a range that widens with the level.
 */
#include "progress/LevelGiftController.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/core/Random.h"

namespace Vellicor {

void LevelGiftController::Awake() {
    instance = this;
    if (!scriptableGiftData)
        scriptableGiftData = Platform::Resources::Load<GiftData>(GiftData::kPath);
}

void LevelGiftController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// A level far below 1 would leave the draw no room: it gives 0 then.
int LevelGiftController::LevelGiftNumber(int levelNo) {
    // Integer division widens the range by one every 25 levels: level 60 gives 60 / 25 + 3 = 5, so
    // 0 to 4.
    const int bound = std::min(levelNo, 500) / 25 + 3;
    return Platform::Random::Range(0, std::max(bound, 1));
}

std::array<int, 3> LevelGiftController::LevelCompleteGift(int levelNo) {
    std::array<int, 3> gifts{};
    for (int& gift : gifts)
        gift = LevelGiftNumber(levelNo);
    return gifts;
}

}  // namespace Vellicor
