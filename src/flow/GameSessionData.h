#pragma once

#include <cstdint>

#include "flow/GameSessionState.h"

namespace Vellicor {

// The current run in memory: never saved, one record reused for every run.
struct GameSessionData {
    bool hasGameSessionStarted = false;
    bool hasGameEnded = false;
    GameSessionState gameSessionState = GameSessionState::Unset;
    std::int64_t realTime = 0;  // local clock ticks at the start
    float gameTime = 0.0f;      // seconds since start-up, at the start
    float playTime = 0.0f;
    float pauseTime = 0.0f;
    int numberOfDeath = 0;
    int adLimitCount = 0;
    int adUseCount = 0;
    int gemUseCount = 0;
    int gemLimitCount = 0;
};

}  // namespace Vellicor
