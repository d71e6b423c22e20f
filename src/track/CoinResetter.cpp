/*
 * Awake records the coins' local positions and OnEnable writes them back, pairing the two lists by
 * index.
 */
#include "track/CoinResetter.h"

#include <algorithm>

#include "track/Coin.h"

namespace Vellicor {

void CoinResetter::ReserveOnPooling() {
    GetComponentsInChildren(coins, true);
    originalPositions.reserve(coins.size());
    // Clearing keeps the vector's capacity, so Awake can list the same coins without growing it.
    coins.clear();
}

void CoinResetter::Awake() {
    GetComponentsInChildren(coins);
    if (coins.empty())
        return;
    originalPositions.clear();
    for (const Coin* coin : coins)
        originalPositions.push_back(coin->transform()->localPosition());
}

void CoinResetter::OnEnable() {
    const std::size_t count = std::min(coins.size(), originalPositions.size());
    for (std::size_t i = 0; i < count; ++i) {
        coins[i]->transform()->SetLocalPosition(originalPositions[i]);
        coins[i]->gameObject()->SetActive(true);
    }
}

}  // namespace Vellicor
