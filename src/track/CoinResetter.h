#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "track/ReservesOnPooling.h"

namespace Vellicor {

class Coin;

// On a coin group's root: every time the group comes on, its coins are back
// in their authored places and switched on, whether they were collected or
// pulled aside by the magnet. The coins and their places are taken once, at
// the group's creation; a group without coins restores nothing.
class CoinResetter : public Platform::Component, public ReservesOnPooling {
  public:
    std::vector<Coin*> coins;
    std::vector<Platform::Vector3> originalPositions;

    void ReserveOnPooling() override;
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Vellicor
