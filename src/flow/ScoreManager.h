#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

/*
 * The run's score and coins. While scoring is on the score grows every frame
 * by the frame time times ten points, the world's speed factor, the player's
 * experience level and the 2X multiplier; the pause flag is not read, so the
 * run states switch scoring on and off themselves. Coins count themselves in.
 * The run-end states credit the best score and the coins to the save record.
 */
class ScoreManager : public Platform::Component {
  public:
    static inline ScoreManager* instance = nullptr;

    int defaultPerSecondMultiplier = 0;
    float tempScore = 0.0f;
    int currentScore = 0;  // tempScore truncated: what is shown and credited
    int currenCoin = 0;
    bool startScore = false;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartScoring() { startScore = true; }
    void PauseScoring() { startScore = false; }
    // currentScore keeps showing the last score until the next scoring frame.
    void ResetScoring() {
        startScore = false;
        tempScore = 0.0f;
    }
    void ResetCoin() { currenCoin = 0; }
    void SaveHighScore();
    void SaveCurrentCoin();
};

}  // namespace Vellicor
