/*
 * Keeps the record of the current run and times it: each frame's delta goes to the play or the
 * pause total, depending on the session state. The pause, resume and dying calls overwrite that
 * state without checking what it was. InitiateGameSession has to come first, since neither total
 * moves until the started flag is set.
 */
#include "flow/GameSession.h"

#include "platform/core/Clock.h"
#include "platform/core/Time.h"

namespace Vellicor {

void GameSession::Awake() {
    instance = this;
}

void GameSession::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void GameSession::Update() {
    if (!gsData.hasGameSessionStarted)
        return;
    // The other states add to neither total: 40 s of running, a 5 s pause and 3 s of dying give
    // playTime 40 and pauseTime 5.
    if (gsData.gameSessionState == GameSessionState::Running) {
        gsData.playTime += Platform::Time::deltaTime();
    } else if (gsData.gameSessionState == GameSessionState::Paused) {
        gsData.pauseTime += Platform::Time::deltaTime();
    }
}

void GameSession::InitiateGameSession() {
    gsData.hasGameSessionStarted = true;
    gsData.gameSessionState = GameSessionState::Running;
    gsData.realTime = Platform::Clock::Now().ticks;
    gsData.gameTime = Platform::Time::realtimeSinceStartup();
    gsData.playTime = 0.0f;
    gsData.pauseTime = 0.0f;
    gsData.adLimitCount = 3;
    gsData.gemLimitCount = 6;
    gsData.gemUseCount = 0;
    gsData.adUseCount = 0;
}

// The times and use counts stay readable until the next InitiateGameSession overwrites them. That
// call does not touch numberOfDeath, so the death count is cleared here.
void GameSession::ResetGameSession() {
    gsData.hasGameEnded = false;
    gsData.hasGameSessionStarted = false;
    gsData.gameSessionState = GameSessionState::Unset;
    gsData.numberOfDeath = 0;
}

void GameSession::DyingGameSession() {
    gsData.gameSessionState = GameSessionState::Dying;
}
void GameSession::PauseGameSession() {
    gsData.gameSessionState = GameSessionState::Paused;
}
void GameSession::ResumeGameSession() {
    gsData.gameSessionState = GameSessionState::Running;
}

}  // namespace Vellicor
