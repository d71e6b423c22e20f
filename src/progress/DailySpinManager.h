#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "progress/RewardTypeIcons.h"
#include "progress/SpinnerData.h"

namespace Vellicor {

/*
 * The prize wheel's data and its free spin. Whether a free spin is due is
 * decided once, when the manager is created: a free spin that falls due while
 * the game runs is offered from the next start on (the wheel's popup clears
 * the flag when the free spin is used). GiveSpinGift pays the slot the wheel
 * stopped on through a gift popup.
 */
class DailySpinManager : public Platform::Component {
  public:
    static inline DailySpinManager* instance = nullptr;

    // A scene value may set them; otherwise they are loaded by path.
    std::shared_ptr<const SpinnerData> scriptableSpinnerData;
    std::shared_ptr<const RewardTypeIcons> scriptableRewardTypeIcons;
    // The easing of a spin, one drawn at random for each: 0 at the start, 1 at
    // the end.
    std::vector<Platform::AnimationCurve> animationCurves;
    float timeLeft = 0.0f;
    bool freeSpinAvailable = false;
    int freeSpinByVideoAd = 0;

    void Awake() override;
    void OnDestroy() override;

    void CheckFreeSpinAvaiable();
    void GiveSpinGift(int itemNumber);

    // The picture of a reward type, from this manager's icons (loaded by path
    // while there is none); the placeholder, with an error, for a type they lack.
    static const char* RewardTypeIcon(RewardType type);
};

}  // namespace Vellicor
